// Diagnostics: fatal value reports, yyerror and located reports.
#include "diagnostics/diagnostics.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// The value library declares these in values/fatal.h and leaves their definition to the program
// that links it: here, the compiler. The declarations there and the definitions here must agree.
extern "C" {

extern const char *const rexxErrorList[6] = {"System", "Out of memory", "Math", "Logic function", "Comparison", "Parse"};

int sourceLineNumber = 0;
int16_t wasFatalError = 0;
char *sourceFileName = nullptr;

void REXXC_FatalErrorArg(int16_t exitCode, int16_t category, const char *format, va_list args) {
    const char *name = (category >= 0 && category < 6) ? rexxErrorList[category] : rexxErrorList[0];
    std::fflush(stdout);
    std::fprintf(stderr, "\n%s error in file %s line %d\n%s", name, sourceFileName ? sourceFileName : "(null)",
                 sourceLineNumber, format ? "(" : "");
    if (format) std::vfprintf(stderr, format, args);
    std::fprintf(stderr, "%s\n", format ? ")" : "");
    if (wasFatalError == 0) {
        wasFatalError = 1;
        std::exit(exitCode);
    }
}

void REXXC_FatalError(int16_t exitCode, int16_t category, const char *format, ...) {
    va_list args;
    va_start(args, format);
    REXXC_FatalErrorArg(exitCode, category, format, args);
    va_end(args);
}

// The compiler folds only operations that succeed, so a numbered fault reaching it is a fault of
// the compiler's own: reported in the frame of the other fatal reports.
// The fault is values/fatal.h's RexxNumberFault, an enumeration with the range of an int.
[[noreturn]] void REXXC_NumberFault(int fault, const char *first, const char *second) {
    REXXC_FatalError(1, 2 /* REXXC_ERR_MATH */, "numeric fault %d: %s %s", fault, first, second);
    std::exit(1);
}

}  // extern "C"

namespace {

// The scanner's line counter and input, once it has handed them over. Constant-initialised, so
// the scanner may hand them over while the program's statics are being built.
struct FollowedScanner {
    const int *tokenLine = nullptr;
    FILE *const *input = nullptr;
};
constinit FollowedScanner followed;

// What the diagnostics keep across the run: the source as read, and the C file to remove if the
// run fails.
struct DiagnosticsState {
    std::vector<std::string> lines{std::string()};
    std::string outputFile;
    bool removalRegistered = false;
    int syntaxErrorLine = 0;  // of the syntax error reported last
};
DiagnosticsState diagnostics;

void lineMessage(int line, const char *format, va_list args) {
    std::fflush(stdout);
    if (line != 0) std::fprintf(stderr, "%d: ", line);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}

// Blanks as wide as the text before the column, one for each character (the continuation bytes
// of a UTF-8 character take none); a tab stays a tab, so the caret lines up.
std::string caretLine(const std::string &text, int column) {
    std::string line;
    size_t at = 0;
    for (int i = 0; i + 1 < column; ++i) {
        line += at < text.size() && text[at] == '\t' ? '\t' : ' ';
        if (at < text.size()) ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return line + "^";
}

// The scanner reads no further than it needs: a located report reads the rest of the last line
// it began, so that the whole line shows.
void completeLastLine(int line) {
    FILE *input = followed.input != nullptr ? *followed.input : nullptr;
    if (line != static_cast<int>(diagnostics.lines.size()) || input == nullptr) return;
    for (int c; (c = std::fgetc(input)) != EOF && c != '\n';) diagnostics.lines.back() += static_cast<char>(c);
}

void removeOutputFile() {
    if (!diagnostics.outputFile.empty()) std::remove(diagnostics.outputFile.c_str());
}

}  // namespace

void followScanner(const int *tokenLine, FILE *const *input) {
    followed.tokenLine = tokenLine;
    followed.input = input;
}

void yyerror(const char *format, ...) {
    va_list args;
    va_start(args, format);
    lineMessage(followed.tokenLine != nullptr ? *followed.tokenLine : 0, format, args);
    va_end(args);
}

void yyerrorAtLine(int line, const char *format, ...) {
    va_list args;
    va_start(args, format);
    lineMessage(line, format, args);
    va_end(args);
}

void reportAt(SourcePosition where, const char *format, ...) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s:%d:%d: ", sourceFileName ? sourceFileName : "(source)", where.line, where.column);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    completeLastLine(where.line);
    std::string text = sourceLine(where.line);
    std::fprintf(stderr, "%s\n%s\n", text.c_str(), caretLine(text, where.column).c_str());
}

void reportSyntaxError(SourcePosition where, const std::string &expected) {
    diagnostics.syntaxErrorLine = where.line;
    yyerrorAtLine(where.line, "Syntax error");
    reportAt(where, "%s", expected.c_str());
}

void endAtSyntaxError() {
    std::fflush(stdout);
    std::fprintf(stderr, "SYNTAX ERROR: Line %d\n", diagnostics.syntaxErrorLine);
    std::exit(1);
}

void syntaxErrorAt(SourcePosition where, const std::string &expected) {
    reportSyntaxError(where, expected);
    endAtSyntaxError();
}

void keepSourceCharacter(int c) {
    if (c == '\n') diagnostics.lines.emplace_back();
    else diagnostics.lines.back() += static_cast<char>(c);
}

std::string sourceLine(int line) {
    if (line < 1 || line > static_cast<int>(diagnostics.lines.size())) return std::string();
    std::string text = diagnostics.lines[line - 1];
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

int sourceLineCount() {
    int count = static_cast<int>(diagnostics.lines.size());
    return count > 1 && diagnostics.lines.back().empty() ? count - 1 : count;
}

void forgetSourceLines() { diagnostics.lines.assign(1, std::string()); }

void removeOutputFileOnFailure(const std::string &path) {
    diagnostics.outputFile = path;
    if (!diagnostics.removalRegistered) std::atexit(removeOutputFile);
    diagnostics.removalRegistered = true;
}

void keepOutputFile() { diagnostics.outputFile.clear(); }
