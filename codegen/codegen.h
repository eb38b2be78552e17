// C code generator: translates the program's tree into one C file that links with the runtime.
//
// The driver calls emitTop, xlate(progNode) and emitBottom, in this order, after the last pass.
// The sections below name the entry points of the generator's files; everything else in them is
// file-local.
#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include "frontend/tree.h"

// The generated C file, opened and closed by the driver.
extern FILE *sourceFile;

// A loop whose body is being written.
struct OpenLoop {
    std::string controlVariable;  // upper case; empty for a loop without one
    int number = 0;               // n of its DO_n_ labels; 0 while a body that runs once has none
    bool counted = false;         // it holds a place of activeLoopStack, given back at DO_n_BOTTOM
    bool continuesAtTop = false;  // its next iteration begins at DO_n_TOP, not at DO_n_NEXT
    bool iterated = false;        // an ITERATE jumps to its DO_n_NEXT
};

// Everything the generator keeps while it writes one file. resetCodegen() gives a fresh one.
struct CodegenState {
    int indentLevel = 0;      // nesting level of the next line, four blanks per level
    int ifCount = 0;          // number of the last IF begun
    int nextLoopCounter = 1;  // number the next loop with labels takes
    int jcounter = 0;         // constBuf slots taken since the statement last gave its slots back
    int kcounter = 0;         // exprBuf slots, likewise
    int templateTables = 0;   // PARSE template tables written so far
    int knownLine = 0;        // the line REXXC_line surely holds where the next line runs; 0: unknown
    int errors = 0;           // internal errors reported; the run then ends with status 1
    bool afterLabel = false;  // the last line written is a C label, which must label a statement

    // While true, nothing is written and nothing is reported.
    bool dryRun = false;

    // What the segment being written uses, declared by its head.
    std::set<int> counterLoops;  // loop numbers with a FOR part or a bare repetition count
    std::set<int> limitLoops;    // loops whose TO limit is kept in loopLimitN
    std::set<int> stepLoops;     // loops whose BY step is kept in loopStepN
    std::set<int> countLoops;    // loops whose count is kept in loopCountN
    std::set<int> downLoops;     // loops whose direction loopDownN holds, set from the step at entry
    int maxHolds = 0;            // hold slots one line needs at most
    std::vector<std::string> templateSlots;  // the slots of the PARSE template being written
    std::string templateTablesText;          // the segment's PARSE template tables, written before it
    int maxTypedTemporaries = 0; // typed temporaries one line needs at most
    std::set<int> wholeLimitLoops;  // loops whose TO limit record is also read as a C integer
    std::set<int> wholeStepLoops;   // loops whose BY step record is also read as a C integer

    // Effectful operands of the line being built, already written into hold slots.
    std::vector<std::string> pendingHolds;  // their "hold[%d] = ...;" lines, in REXX order
    int holdsInLine = 0;
    int typedTemporariesInLine = 0;
    // The line being built calls a routine, which may read and set any variable by its record.
    bool lineCalls = false;

    // Variables kept in C integers (typed_variables.h), by name.
    std::set<std::string> typedVariables;
    // The statement being written runs at most once per run of the program: it takes the general
    // path alone, and reads by their records the variables whose shadows the segment has not used.
    bool runsOnce = false;
    bool keepsSource = false;  // the program calls SOURCELINE: the C file carries its lines
    // The program calls VALUE or SYMBOL, drops a list of names or exposes one (`expose (list)`):
    // the C file names its records.
    bool readsByName = false;
    int namedVariableCount = 0, namedStemCount = 0;  // the records it names
    bool signals = false;      // the program has a SIGNAL: segments can return SEGMENT_SIGNALS
    bool traps = false;        // the program sets condition traps: every call enters a trap frame
    // The program has a NUMERIC statement: every call keeps its caller's settings and puts them
    // back when the routine returns.
    bool setsNumeric = false;
    // The program sets the NOVALUE trap: its reads of variables check that they hold a value.
    bool checksValues = false;
    bool haltPoints = false;  // it sets the HALT trap: every clause may take a waiting interrupt
    // It sets CALL ON NOTREADY, whose routine runs after the clause that raised the condition:
    // clauses take it as HALT points do, and one that may read or write takes it at its end.
    bool notReadyPoints = false;
    // The typed variables whose shadows the segment's statements so far have used.
    std::set<std::string> shadowedInSegment;
    // The C names of their states, each with the variable's place in typedVariables, and their
    // C names in that order.
    std::unordered_map<std::string, size_t> typedStates;
    std::vector<std::string> typedNames;

    // While a segment's body is being written, its lines are held here: the segment's head, which
    // declares what the body uses, goes out before them once the body is complete.
    bool holdingLines = false;
    std::string heldLines;
    int heldLineCount = 0;
    // The labels whose C label the segment being written holds, in program order.
    std::vector<std::string> segmentLabels;

    // Compound tails numbered by emitTop: only these have a compoundM array.
    std::set<const nnode *> numberedTails;
    // Labels whose C label is written: a repeated REXX label is reached at its first place only.
    std::set<std::string> placedLabels;

    // The loops whose body is being written, innermost last: where LEAVE and ITERATE jump.
    std::vector<OpenLoop> openLoops;

    // The PROCEDURE routines whose variables have records of their own (own_variables.h), by
    // their first label, and the names of those variables.
    std::map<std::string, std::set<std::string>> ownVariables;
    // While a routine of these is being written: its own variables, and its place in
    // ownVariables, which the C names of its records carry.
    const std::set<std::string> *routineVariables = nullptr;
    int routineNumber = 0;
};

extern CodegenState codegen;
void resetCodegen();

// True when translation reported an internal error: the C file is not usable.
bool translationFailed();

// ---- writer.cpp: every character of the C file passes through here.

// printf into the stream; returns 0.
int writef(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// One statement line at indentLevel. Returns 0.
int emitStmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
// One label line one level out, with an empty line before and after it. Control can reach a
// label from elsewhere, so REXXC_line is unknown after it. Returns 0.
int emitLabel(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The text of a result-slot argument while a line is being built. The writer turns the first one
// of a line into "&constBuf[j++]" and every further one into "REXXC_Slot()": two j++ in one
// statement are unsequenced, so a line may hold only one.
extern const char *const RESULT_SLOT;

// The mark after the name of a compound read while a line is being built. The writer removes it,
// or, on a line that calls a routine, makes the read one of the element's own record
// ("REXXC_EvalCompoundKept"): the line's operators read that record after the routine has run,
// as they read a simple variable's, while a value written into a slot would be read at the time
// the C compiler evaluates the argument.
extern const char *const COMPOUND_READ;

// Writes the lines held for a segment into the file, after the head written since.
void releaseHeldLines();

// The C text with each call of a runtime function that the header compiles into the program
// with a fast path in front (REXXC_Assign, the truth and number forms of the operators, ...)
// made a call of the library function itself, "(REXXC_Assign)(...)", which answers the same.
// Code that runs once gains nothing from the fast paths, and a C compiler spends much time on
// them. String literals are left as they are.
std::string withLibraryCalls(const std::string &text);

// Formats into a std::string.
std::string format(const char *format, ...) __attribute__((format(printf, 1, 2)));

// ---- names.cpp: the C names of REXX objects and C string literal contents.

// NAME_n for a simple variable, NAME_n_S for a stem (name with its period), by their numbers.
std::string mangle(const char *name);
std::string mangleStem(const char *name);
// The C name a label's NAME_L and NAME_LABEL are made from.
std::string labelName(const char *name);
// The "#define NAME_L" line of a label with its number.
std::string labelDefine(const char *name, int number);
// The text placed between double quotes so that the C string holds exactly `text`.
std::string cString(const char *text);

// The faults translation reports; each has one fixed message.
enum class Fault {
    BadNodeType,         // an operator with no expression form (its code)
    UnnumberedVariable,  // a variable or stem the optimizer gave no number (its name)
    MissingConstant,     // a literal with no entry among the constants (its text)
    UnnumberedTail,      // a compound variable whose tail has no array (its stem)
    EmptyTail,           // a compound tail with no element (its number)
    TooManyArguments,    // a built-in function called with more arguments than it takes (name, most)
    ExposedCompound,     // an EXPOSE list names a compound variable (its stem)
    NoLoop,              // a LEAVE or ITERATE with no loop to act on (its keyword)
};
// Reports the fault through yyerror (not during a dry run) and counts it.
void internalError(Fault fault, ...);

// ---- frame.cpp: the file around the translated statements.

// The header, the declarations and main.
void emitTop();
// The program's statements, cut into segments: each is a static C function that runs from a
// label of the main statement list, or from where the segment before it ended, to the next.
void emitProgram(nnode *program);
// REXXC_Function, which runs the segments of one call.
void emitBottom();

// ---- statements.cpp

// Translates the statements of the tree (a null node writes nothing).
void xlate(nnode *node);
// "REXXC_line = %d;" with the node's source line, so that a fatal report names it; nothing for a
// node the parser did not make, or when REXXC_line surely holds that line already.
void emitLineStore(const nnode *node);
// "j-=%d;" and "k-=%d;" for the slots taken so far, each when not 0; both counters become 0.
void emitBookkeeping();
// Writes the hold lines of the expression texts built since the last line, then the line.
void emitLine(const std::string &text);
// A test with its bookkeeping: the condition line, then a block that gives back the condition's
// slots and jumps, and an else block that gives them back too.
void emitTest(const std::string &condition, const std::string &jump);

// ---- loops.cpp

void translateDo(nnode *node);
// LEAVE and ITERATE: the jump out of, or to the next iteration of, the loop they act on.
void translateLoopJump(nnode *node);

// ---- typed.cpp: variables kept in C integers beside their records.

// True for a variable kept in a C integer.
bool isTyped(const nnode *variable);
// A typed variable's record, written from its shadow first when the shadow holds the value.
std::string typedRecord(const nnode *variable);
// "NAME_n_s, NAME_n_w": the state and shadow of a typed variable that indexes a stem element.
std::string typedIndex(const nnode *variable);
// The C condition under which typed arithmetic gives its result, stored in *result (a C integer
// expression): every variable's shadow holds its number and no step leaves the whole numbers
// below WHOLE_LIMIT. An empty condition always holds.
std::string typedEvaluation(nnode *expression, std::string *result);
// The C truth value of a comparison of typed variables and whole literals, with the general
// comparison `general` where a shadow does not hold its number; "" for any other condition.
std::string typedComparison(nnode *node, const std::string &general);
// The C truth value that the control variable is past the limit (a whole literal or the record
// of the loop's limit), "" unless the control variable is typed.
std::string typedPastLimit(nnode *variable, nnode *limit, int loop, bool down, const std::string &general);
// x = expression for a typed x: the C integer when typed arithmetic gives it, else the general
// assignment, after which the record holds the value.
void translateTypedAssign(nnode *target, nnode *value);
// The BY step of a typed control variable of loop number `loop`: a whole literal, or a step
// evaluated once into loopStepN and read as a C integer while it is whole, with the general step
// as fallback.
void emitTypedStep(nnode *variable, nnode *step, int loop, const std::string &general);
// Lines that write every shadow holding its value into its record; with `release`, the records
// then hold the values (a routine may set them). In a segment's held body these are the shadows
// of that segment, which a mark stands for until the body is complete.
void emitTypedWriteBack(bool release);
// Lines that write back and release the shadows of the typed variables among `names` (upper
// case), whose records a statement then reads or sets.
void emitTypedRelease(const std::set<std::string> &names);
// Puts in place of each write-back that emitTypedWriteBack marked in a held body the lines for
// the shadows the body uses.
void resolveTypedWriteBacks(std::string &body);
// The same for the variables a segment's body uses, where the segment ends: the shadows are its
// own, and whatever runs next reads the records.
void emitTypedWriteBackIn(const std::string &body);
// The declarations of the shadows and states that a segment's body uses, and of its typed
// temporaries and whole loop limits; every segment starts with the records holding the values.
void emitTypedDeclarations(const std::string &body);

// ---- templates.cpp

void translateParse(nnode *node);
// A DOT, IGNORE, TARGET, PATTERN, ABSOLUTE, LITERAL, RELPOS or RELNEG item of a template.
void translateTemplateItem(nnode *node);
// One slot of the template: form 0 text, 1 simple variable, 2 stem, 3 compound variable.
void templateItem(int kind, int form, const char *operand, int compound);

// ---- expressions.cpp

// The C text of an expression; it takes runtime slots counted in jcounter and kcounter.
std::string expression(nnode *node);
// The call of a binary operator: flag 0 stores the result in a slot, 1 yields a C truth value.
std::string BinaryExpression(const char *name, nnode *left, nnode *right, int flag);
// The C truth value of a condition: a comparison is written in its truth form, which gives 0 or 1
// without a result slot (its operands may still take slots); any other expression is read with
// getBoolean.
std::string truthValue(nnode *node);
// One value of an expression list: the elements of a list of several are joined by blanks.
std::string singleValue(nnode *node);
// The values of an expression list as separate C values, separated by commas: the elements of a
// list of several joined by blanks one by one.
std::string valueList(nnode *node);
// The number of the built-in function that a function call of this name reaches
// (REXXC_BUILTIN_...), or -1: a label of the program wins over a built-in function.
int builtinFunction(const nnode *name);
// The direct call of a built-in function with its arguments as separate values (an omitted one
// NULL); the result takes one value slot.
std::string builtinCall(int function, nnode *arguments);
// The argument list of a function call or CALL: NULL without arguments, else the list made at
// run time with one value per argument (REXXC_Argument for one, REXXC_Arguments for more).
std::string argumentText(nnode *arguments);
// The number of the constant a literal leaf's value is filed under, or -1 after an error.
int constantNumber(const nnode *node);
// The compound number of a tail numbered by emitTop, or -1 after an error; `stem` names the
// compound's stem in the report.
int compoundNumber(const nnode *tail, const char *stem);
// True when evaluating the expression can have effects (routine calls, reading input).
bool hasEffects(const nnode *node);
