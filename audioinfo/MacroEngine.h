#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A template is literal text with items: %name,alignment,width,pad,case%
//   name       a macro, NL, #, TB or a character code; empty for a literal %
//   alignment  L, R, C, or T for none. Without it, the macro's own alignment and width apply.
//   width      0 for the macro's own; without it the value is not aligned
//   case       C capitalises words, F the first letter; L lower, U upper, N unchanged
namespace audioinfo {

class TMPEGAudio;

inline constexpr char ItemSeparator = ',';

// Opaque to the engine, which only hands it to the procedures of list-data macros.
using TListContext = const void*;

enum class TMacroType : std::uint8_t { File, Special, System, ListData, Composite };

using TFileProc = std::string (*)(const TMPEGAudio&);
using TSystemProc = std::string (*)();
using TListProc = std::string (*)(TListContext);
using TValueProc = std::variant<std::monostate, TFileProc, TSystemProc, TListProc>;

struct TMacro {
    std::string Abbrev;
    std::string Name;
    int Width = 0;
    char Align = 'L';
    char CaseMode = 'N';
    std::string Description;
    std::string Group;
    TMacroType MacroType = TMacroType::File;
    TValueProc Proc; // of the shape that MacroType calls for, or none
    std::string Definition; // a composite's template, which must not lead back to it
};

class TMacroDefinitions {
public:
    static constexpr char Delimiter = '%';

    // Returns the new macro's index.
    int Add(TMacro macro);
    int Count() const { return static_cast<int>(Items.size()); }
    // Throws std::out_of_range.
    const TMacro& GetItem(int index) const { return Items.at(index); }

    // The last macro of that name or abbreviation, case aside; -1 when there is none.
    int IndexOf(std::string_view text) const;

    // An item that is unknown, or whose audio object or list context is null, stays as written.
    std::string Expand(std::string_view text, const TMPEGAudio* audio,
                       TListContext listContext) const;

private:
    std::vector<TMacro> Items;
};

// The value of one item, given with both its delimiters.
std::string EvaluateItem(std::string_view item, const TMacroDefinitions& macros,
                         const TMPEGAudio* audio, TListContext listContext);

} // namespace audioinfo
