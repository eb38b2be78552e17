// C names: the identifiers of REXX variables, stems and labels, C string contents, and the
// generator's fault reports.
#include <cstdarg>
#include <cstring>
#include <string>

#include "codegen/codegen.h"
#include "diagnostics/diagnostics.h"
#include "model/stable.h"

namespace {

// The column before which a label's number starts in its define line.
constexpr size_t DEFINE_COLUMN = 28;

// REXX names reach the generator in upper case, so a lower-case letter cannot collide with
// anything a REXX name becomes: each name character that C does not allow becomes its own one,
// and a name that starts with a digit (a label such as 2CIRC) gets an r in front.
std::string identifierOf(const char *name) {
    std::string identifier = name;
    for (char &c : identifier) {
        switch (c) {
            case '?': c = 'q'; break;
            case '!': c = 'x'; break;
            case '@': c = 'a'; break;
            case '#': c = 'h'; break;
            case '$': c = 'd'; break;
            case '.': c = 'p'; break;
            default: break;
        }
    }
    if (!identifier.empty() && identifier[0] >= '0' && identifier[0] <= '9') identifier.insert(0, 1, 'r');
    return identifier;
}

int numbered(symbol_table *table, const char *name, const char *kind) {
    symbol *entry = find_symbol(table, name);
    if (entry == nullptr) {
        internalError(Fault::UnnumberedVariable, kind, name);
        return -1;
    }
    return entry->value;
}

bool isDigits(const char *text) {
    if (*text == '\0') return false;
    for (; *text != '\0'; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

bool startsWith(const char *text, const char *prefix, const char **rest) {
    size_t length = std::strlen(prefix);
    if (std::strncmp(text, prefix, length) != 0) return false;
    *rest = text + length;
    return true;
}

// Labels whose NAME_L or NAME_LABEL the frame itself uses: MAIN_PROGRAM_L, MAIN_PROGRAM_LABEL,
// RETURN_LABEL, EXIT_LABEL and the IF statements' IF_ELSE_n_LABEL and IF_END_n_LABEL.
bool isFrameName(const char *name) {
    const char *number;
    if (startsWith(name, "IF_ELSE_", &number) || startsWith(name, "IF_END_", &number)) return isDigits(number);
    return std::strcmp(name, "MAIN_PROGRAM") == 0 || std::strcmp(name, "RETURN") == 0 ||
           std::strcmp(name, "EXIT") == 0;
}

const char *faultFormat(Fault fault) {
    switch (fault) {
        case Fault::BadNodeType: return "Internal error! Bad node type (%d) in expression!";
        case Fault::UnnumberedVariable: return "Internal error! The %s %s has no number!";
        case Fault::MissingConstant: return "Internal error! The literal \"%s\" is no constant!";
        case Fault::UnnumberedTail: return "Internal error! A compound variable of %s has no tail array!";
        case Fault::EmptyTail: return "Internal error! The tail of compound %d has no element!";
        case Fault::TooManyArguments: return "Too many arguments in the call of %s: it takes at most %d";
        case Fault::ExposedCompound: return "EXPOSE takes simple variables and whole stems, not an element of %s";
        case Fault::NoLoop: return "Internal error! %s outside of a loop!";
    }
    return "Internal error!";
}

}  // namespace

// A routine's own variable takes the program's C name with "_in" and the routine's number after
// it: every other C name of a variable ends in "_" and digits, so none can be the same.
std::string mangle(const char *name) {
    std::string identifier = format("%s_%d", identifierOf(name).c_str(), numbered(symbols.sTable, name, "variable"));
    if (codegen.routineVariables != nullptr && codegen.routineVariables->count(name) != 0)
        identifier += format("_in%d", codegen.routineNumber);
    return identifier;
}

std::string mangleStem(const char *name) {
    std::string withoutPeriod(name, std::strlen(name) - (*name != '\0' ? 1 : 0));
    return format("%s_%d_S", identifierOf(withoutPeriod.c_str()).c_str(), numbered(symbols.stemTable, name, "stem"));
}

// A label that would take one of the frame's names gets a lower-case prefix, which no other
// label's name can have.
std::string labelName(const char *name) {
    std::string identifier = identifierOf(name);
    return isFrameName(name) ? "rexx_" + identifier : identifier;
}

std::string labelDefine(const char *name, int number) {
    std::string text = "#define " + labelName(name) + "_L";
    // A name too long for the column still gets a blank before its number.
    text.append(text.size() < DEFINE_COLUMN ? DEFINE_COLUMN - text.size() : 1, ' ');
    return text + std::to_string(number);
}

std::string cString(const char *text) {
    std::string quoted;
    char previous = '\0';
    for (const char *c = text; *c != '\0'; previous = *c++) {
        unsigned char byte = static_cast<unsigned char>(*c);
        switch (byte) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\t': quoted += "\\t"; break;
            // "??" followed by another character may be read as a trigraph.
            case '?': quoted += previous == '?' ? "\\?" : "?"; break;
            default:
                // Three octal digits always end the escape, whatever character follows.
                if (byte < 0x20 || byte >= 0x7f)
                    quoted += format("\\%03o", byte);
                else
                    quoted += static_cast<char>(byte);
        }
    }
    return quoted;
}

void internalError(Fault fault, ...) {
    ++codegen.errors;
    if (codegen.dryRun) return;
    va_list args;
    va_start(args, fault);
    char message[512];
    std::vsnprintf(message, sizeof message, faultFormat(fault), args);
    va_end(args);
    yyerror("%s", message);
}
