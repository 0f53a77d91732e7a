/*
 * Expands text in which items between two delimiters stand for values. Expand splits the text into
 * plain runs and items; EvaluateItem looks up an item's name, first among the built-in values and
 * then in the macro table, and Format applies letter case and alignment. A composite macro calls
 * Expand again on its own definition, so a definition must not lead back to itself. Items without
 * a value come back as written, while an unclosed item or a macro without a procedure puts a
 * message in the result.
 */
#include "audioinfo/MacroEngine.h"

#include "audioinfo/Helpers.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>

using platform::AsciiUpper;

namespace audioinfo {
namespace {

// A value, with the form that it takes unless the item asks for another.
struct TValue {
    std::string Text;
    // Computed from Text, which must therefore be declared before it. A value given without a
    // width is neither cut nor padded unless the item asks for it.
    int Width = static_cast<int>(Text.size());
    char Align = 'L';
    char CaseMode = 'N';
};

// The numbers are passed to ExtractWord, so this is also the order of the fields inside an item.
enum class TField { Name = 1, Alignment, Width, Pad, Case };

std::string Field(std::string_view fields, TField field)
{
    return TrimField(ExtractWord(fields, static_cast<int>(field), {&ItemSeparator, 1}));
}

// The field's first character, if it is one of the letters.
std::optional<char> Letter(const std::string& field, std::string_view letters)
{
    // For an empty field this reads the terminating NUL, which is in none of the sets, so the
    // field counts as absent.
    const char letter = AsciiUpper(field[0]);
    return letters.find(letter) != letters.npos ? std::optional(letter) : std::nullopt;
}

std::optional<int> ToInteger(std::string_view text)
{
    // std::from_chars does not accept a plus sign. It also stops quietly at the first foreign
    // character, hence the test below that the whole text was used.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<TValue> BuiltInValue(const std::string& name)
{
    if (IsNumber(name)) {
        // A numeric name is a character code modulo 256: both 65 and 321 give "A". One that is no
        // integer, such as 1.5, counts as 1, and 0 or 256 is raised to 1, so a NUL is not
        // produced.
        const int code = std::max(ToInteger(name).value_or(1) % 256, 1);
        return TValue{std::string(1, static_cast<char>(code))};
    }
    if (name == "NEWLINE" || name == "NL")
        return TValue{"\r\n"};
    // An empty value is not a missing one: the item vanishes instead of staying as written.
    if (name == "SOFTNEWLINE" || name == "#")
        return TValue{""};
    if (name == "TAB" || name == "TB")
        return TValue{"\t"};
    return std::nullopt;
}

// Relies on MacroValue having ruled out a missing audio object, an empty Proc and the types that
// are not called. Proc must hold the alternative that fits the type, or std::get throws.
std::string CallProc(const TMacro& macro, const TMPEGAudio* audio, TListContext listContext)
{
    if (macro.MacroType == TMacroType::File)
        return std::get<TFileProc>(macro.Proc)(*audio);
    if (macro.MacroType == TMacroType::System)
        return std::get<TSystemProc>(macro.Proc)();
    return std::get<TListProc>(macro.Proc)(listContext);
}

std::optional<TValue> MacroValue(const std::string& name, const TMacroDefinitions& macros,
                                 const TMPEGAudio* audio, TListContext listContext)
{
    const int index = macros.IndexOf(name);
    if (index < 0)
        return std::nullopt;
    const TMacro& macro = macros.GetItem(index);
    const auto is = [&](TMacroType type) { return macro.MacroType == type; };
    // Without the object it needs, the item stays as written, so a later expansion that has the
    // object can still fill it in.
    if ((is(TMacroType::File) && !audio) || (is(TMacroType::ListData) && !listContext))
        return std::nullopt;

    // Width is left out so that it follows the message; the macro's own width could cut it.
    if (is(TMacroType::Special))
        return TValue{
            .Text = name + "is NoExec Item!", .Align = macro.Align, .CaseMode = macro.CaseMode};
    if (!is(TMacroType::Composite) && std::holds_alternative<std::monostate>(macro.Proc))
        return TValue{name + " association error!!! "};
    // Only the result of a call is trimmed; an expanded definition keeps its outer blanks.
    return TValue{is(TMacroType::Composite) ? macros.Expand(macro.Definition, audio, listContext)
                                            : TrimField(CallProc(macro, audio, listContext)),
                  macro.Width, macro.Align, macro.CaseMode};
}

std::string ApplyCase(std::string text, char caseMode)
{
    switch (caseMode) {
    case 'C':
        return CapitalizeWords(std::move(text), WordDelimiters);
    case 'F':
        return CapitalizeFirst(std::move(text));
    case 'L':
        return platform::AsciiLower(std::move(text));
    case 'U':
        return AsciiUpper(std::move(text));
    default:
        return text;
    }
}

std::string ApplyAlignment(std::string text, char align, int width, char pad)
{
    switch (align) {
    case 'C':
        return AlignCenter(text, width, pad);
    case 'L':
        return AlignLeft(text, width, pad);
    case 'R':
        return AlignRight(text, width, pad);
    // The letter T, which Format accepts, ends up here: the text is neither cut nor padded,
    // whatever the width.
    default:
        return text;
    }
}

std::string Format(const TValue& value, std::string_view fields)
{
    const auto align = Letter(Field(fields, TField::Alignment), "CLRT");
    // Without an alignment letter the 0 selects the value's own width, as does a width written as
    // 0. A letter without a readable width gives -1, which skips the alignment.
    const int width = align ? ToInteger(Field(fields, TField::Width)).value_or(-1) : 0;
    const std::string pad = Field(fields, TField::Pad);
    const auto caseMode = Letter(Field(fields, TField::Case), "CFLNU");

    // Case comes before alignment, so that the padding is left alone and the first letter is found
    // in the text itself.
    std::string text = ApplyCase(value.Text, caseMode.value_or(value.CaseMode));
    if (width < 0)
        return text;
    return ApplyAlignment(std::move(text), align.value_or(value.Align),
                          width == 0 ? value.Width : width, pad.empty() ? ' ' : pad.front());
}

} // namespace

int TMacroDefinitions::Add(TMacro macro)
{
    Items.push_back(std::move(macro));
    // The index of the new macro, as IndexOf and GetItem count them.
    return Count() - 1;
}

int TMacroDefinitions::IndexOf(std::string_view text) const
{
    const std::string wanted = AsciiUpper(std::string(text));
    // The search runs backwards, so a macro added later hides an earlier one with the same name or
    // abbreviation.
    const auto found = std::find_if(Items.rbegin(), Items.rend(), [&](const TMacro& macro) {
        return AsciiUpper(macro.Name) == wanted || AsciiUpper(macro.Abbrev) == wanted;
    });
    // Turns the reverse iterator into an index: of three items, a match on the last gives 3 - 1 =
    // 2, and no match gives 0 - 1 = -1.
    return static_cast<int>(Items.rend() - found) - 1;
}

std::string TMacroDefinitions::Expand(std::string_view text, const TMPEGAudio* audio,
                                      TListContext listContext) const
{
    constexpr std::string_view delimiter(&Delimiter, 1);
    std::string result;
    // Writing ? for the delimiter, "a?b?c" has its opening at 2 and its closing at 4: "a" is
    // copied, "?b?" is evaluated and "c" is left for the next round. The inserted value is not
    // scanned again.
    while (const int opening = PosFrom(text, delimiter, 1)) {
        result += text.substr(0, opening - 1);
        const int closing = PosFrom(text, delimiter, opening + 1);
        if (closing == 0)
            return result + "<<<ERROR!!! No end of item definition!>>>";
        result += EvaluateItem(text.substr(opening - 1, closing - opening + 1), *this, audio,
                               listContext);
        text.remove_prefix(closing);
    }
    return result.append(text);
}

std::string EvaluateItem(std::string_view item, const TMacroDefinitions& macros,
                         const TMPEGAudio* audio, TListContext listContext)
{
    // The item must come with both its delimiters, as Expand passes it; they are taken off here.
    const std::string_view fields = item.substr(1, item.size() - 2);
    const std::string name = AsciiUpper(Field(fields, TField::Name));
    // An item without a name, such as two delimiters in a row, yields one delimiter as plain text.
    if (name.empty())
        return {TMacroDefinitions::Delimiter};

    // Asked first, so a macro in the table cannot replace a built-in name or a number.
    auto value = BuiltInValue(name);
    if (!value)
        value = MacroValue(name, macros, audio, listContext);
    return value ? Format(*value, fields) : std::string(item);
}

} // namespace audioinfo
