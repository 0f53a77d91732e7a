/*
 * Writes the samples of each block to a file just as they lie in memory, one block after another
 * and without any header.
 */
#include "decoder/Failure.h"
#include "decoder/Output.h"

#include <fstream>
#include <span>

namespace mpegdll {
namespace {

class TFileOutput final : public TOutput {
public:
    // A file of that name is emptied.
    explicit TFileOutput(const std::string& name)
        : File(name, std::ios::binary)
    {
        Require(File.good(), OutputError);
    }

    bool Put(const TBlock& block) override
    {
        const auto bytes = std::as_bytes(std::span(block.Samples));
        File.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        // Flushing every block makes a full disk fail the Put that met it; an error at closing
        // would go unnoticed.
        Require(File.flush().good(), OutputError);
        return true;
    }

    // What is written counts as heard, so nothing is ever left over.
    bool PlayOut() override { return true; }
    TTime Unheard() override { return {}; }
    void Hold() override { }
    void Discard() override { }

private:
    std::ofstream File;
};

} // namespace

std::unique_ptr<TOutput> OpenFileOutput(const std::string& name)
{
    return std::make_unique<TFileOutput>(name);
}

} // namespace mpegdll
