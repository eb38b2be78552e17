// Output writer: the line writers every part of the generated C file goes through.
#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "codegen/codegen.h"

FILE *sourceFile = nullptr;

// A control character: escaped C strings never hold one, so it cannot stand for REXX text.
const char *const RESULT_SLOT = "\x01";
const char *const COMPOUND_READ = "\x03";

namespace {

constexpr const char *INDENT = "    ";

// Whether every conversion of the format is one that formatPlain does: %s, %d, %u, %zu and %%.
bool isPlainFormat(const char *format) {
    for (const char *at = std::strchr(format, '%'); at != nullptr; at = std::strchr(at, '%')) {
        ++at;
        if (*at == 's' || *at == 'd' || *at == 'u' || *at == '%') ++at;
        else if (at[0] == 'z' && at[1] == 'u') at += 2;
        else return false;
    }
    return true;
}

template <typename Number>
void appendNumber(std::string &text, Number number) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// The generator's formats hold little more than texts and numbers: they are done here, as the
// C library would do them, without its general machinery.
std::string formatPlain(const char *format, va_list args) {
    std::string text;
    for (const char *at = format;;) {
        const char *percent = std::strchr(at, '%');
        if (percent == nullptr) {
            text.append(at);
            return text;
        }
        text.append(at, percent);
        at = percent + 1;
        switch (*at++) {
            case 's': {
                const char *piece = va_arg(args, const char *);
                text.append(piece != nullptr ? piece : "(null)");
                break;
            }
            case 'd': appendNumber(text, va_arg(args, int)); break;
            case 'u': appendNumber(text, va_arg(args, unsigned)); break;
            case 'z': appendNumber(text, va_arg(args, size_t)); ++at; break;
            default: text.push_back('%'); break;
        }
    }
}

// Nearly every line fits the first buffer, so it is formatted once; a longer one is formatted
// again into a string of its length.
std::string formatArgs(const char *format, va_list args) {
    if (isPlainFormat(format)) return formatPlain(format, args);
    char first[512];
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(first, sizeof first, format, args);
    if (length <= 0) {
        va_end(again);
        return std::string();
    }
    if (static_cast<size_t>(length) < sizeof first) {
        va_end(again);
        return std::string(first, static_cast<size_t>(length));
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    text.pop_back();
    return text;
}

// The marks of a line: compound reads (see COMPOUND_READ) and result slots. The first result slot
// of a line advances j itself; the others take theirs inside the runtime, which sequences them.
std::string resolveResultSlots(std::string line) {
    const char *read = line.find("REXXC_Function(") != std::string::npos ? "Kept" : "";
    for (size_t at = line.find(COMPOUND_READ); at != std::string::npos; at = line.find(COMPOUND_READ, at)) {
        line.replace(at, 1, read);
        at += std::char_traits<char>::length(read);
    }
    bool first = true;
    for (size_t at = line.find(RESULT_SLOT); at != std::string::npos; at = line.find(RESULT_SLOT, at)) {
        const char *slot = first ? "&constBuf[j++]" : "REXXC_Slot()";
        line.replace(at, 1, slot);
        at += std::char_traits<char>::length(slot);
        first = false;
    }
    return line;
}

// Text for the C file: held with the segment being written, else written out.
void put(const char *text, size_t length) {
    if (!codegen.holdingLines) {
        std::fwrite(text, 1, length, sourceFile);
        return;
    }
    codegen.heldLines.append(text, length);
    codegen.heldLineCount += static_cast<int>(std::count(text, text + length, '\n'));
}

void put(const std::string &text) { put(text.data(), text.size()); }

void writeIndent(int levels) {
    for (int i = 0; i < levels; ++i) put(INDENT, std::char_traits<char>::length(INDENT));
}

}  // namespace

std::string format(const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatArgs(format, args);
    va_end(args);
    return text;
}

int writef(FILE *stream, const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stream, format, args);
    va_end(args);
    return 0;
}

int emitStmt(const char *format, ...) {
    if (codegen.dryRun) return 0;
    va_list args;
    va_start(args, format);
    std::string line = resolveResultSlots(formatArgs(format, args));
    va_end(args);
    // C labels a statement, never the end of a block: a label that closes a block (the end of
    // an IF that is the last statement of a WHEN, say) gets the null statement.
    if (codegen.afterLabel && line.compare(0, 1, "}") == 0) {
        writeIndent(codegen.indentLevel + 1);
        put(";\n");
    }
    codegen.afterLabel = false;
    writeIndent(codegen.indentLevel);
    // The text goes out as it is: a percent sign from a REXX string is not a format here.
    put(line + "\n");
    return 0;
}

int emitLabel(const char *format, ...) {
    codegen.knownLine = 0;
    if (codegen.dryRun) return 0;
    va_list args;
    va_start(args, format);
    std::string line = formatArgs(format, args);
    va_end(args);
    put("\n");
    writeIndent(codegen.indentLevel - 1);
    put(line + "\n\n");
    codegen.afterLabel = true;
    return 0;
}

void releaseHeldLines() {
    std::fwrite(codegen.heldLines.data(), 1, codegen.heldLines.size(), sourceFile);
    codegen.heldLines.clear();
    codegen.heldLineCount = 0;
}

namespace {

// The runtime functions whose header macro puts a fast path in front of a library function of
// the same name taking the same arguments. The plain operator forms (REXXC_Add with a result
// slot) are not among them: their macros check the slot first.
bool hasLibraryFunction(const std::string &name) {
    static const std::set<std::string> named{"getString",          "getBoolean",     "REXXC_TextLength",
                                             "REXXC_Assign",       "REXXC_IncrementN", "REXXC_EvalCompound",
                                             "REXXC_SetCompound"};
    static const char *const operators[] = {"Equal",         "StrictEqual",   "NotEqual",   "StrictNotEqual",
                                            "Greater",       "Less",          "StrictGreater", "StrictLess",
                                            "NotLess",       "StrictNotLess", "NotGreater", "StrictNotGreater",
                                            "And",           "Or",            "Xor",        "Subtract",
                                            "Add",           "Multiply",      "Divide",     "IntegerDivide",
                                            "Remainder",     "Power"};
    static const char *const forms[] = {"NV", "VN", "SV", "VS", "NV_", "VN_", "SV_", "VS_", "_"};
    if (named.count(name) != 0) return true;
    if (name.compare(0, 6, "REXXC_") != 0) return false;
    for (const char *op : operators) {
        size_t length = std::strlen(op);
        if (name.compare(6, length, op) != 0) continue;
        for (const char *form : forms)
            if (name.compare(6 + length, std::string::npos, form) == 0) return true;
    }
    return false;
}

bool startsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool continuesName(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

}  // namespace

std::string withLibraryCalls(const std::string &text) {
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    for (size_t at = 0; at < text.size();) {
        char c = text[at];
        if (c == '"' || c == '\'') {
            // A literal runs to the next unescaped quote of its kind.
            size_t end = at + 1;
            while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
            result.append(text, at, end - at);
            at = end;
        } else if (startsName(c)) {
            size_t end = at;
            while (end < text.size() && continuesName(text[end])) ++end;
            std::string name = text.substr(at, end - at);
            bool call = end < text.size() && text[end] == '(';
            result += call && hasLibraryFunction(name) ? "(" + name + ")" : name;
            at = end;
        } else {
            result += c;
            ++at;
        }
    }
    return result;
}
