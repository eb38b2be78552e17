/* QUILLFEN runtime: the types, globals and calls that generated programs are written against. */
#ifndef QUILLFEN_H
#define QUILLFEN_H

#include <setjmp.h>
#include <signal.h>
#include <stdbool.h>
#include <stddef.h>
#include <string.h>

#include "values/builtins.h"
#include "values/values.h"
#include "values/views.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/* ---- Temporaries ----
   A statement takes value slots (constBuf, counted by j) and text buffers (exprBuf, counted by k)
   while its expression runs, and gives them back with "j-=n; k-=n;" afterwards. Recursion keeps
   the slots of every active statement, so a deep recursion needs many: both arrays are reserved
   large (REXXC_valueSlots and REXXC_textSlots entries, counts that REXXC_Initialize sets) and
   take memory only where they are used. Every take is checked and running out ends the program
   with a report, never with a write past the end. */
extern int REXXC_valueSlots, REXXC_textSlots;

/* A growable text buffer; its text lives until the buffer is filled again. */
typedef struct RexxBufferRecord *RexxBuffer;

extern SYMBOL_ENTRY *constBuf;
extern RexxBuffer *exprBuf; /* REXXC_textSlots usable buffers and one spare; those up to k are made */
extern int j, k;

/* CS: a value holding its own copy of the text, in the next value slot. A null text (a function
   that returned no data) ends the program. CN: a value holding the number, in the next slot.
   M: the text that the call inside filled into exprBuf[k]; takes that buffer. */
SYMBOL_ENTRY *REXXC_TextValue(const char *text);
SYMBOL_ENTRY *REXXC_NumberValue(long number);
char *REXXC_TakeBuffer(char *filled);
#define CS(text) REXXC_TextValue(text)
#define CN(number) REXXC_NumberValue(number)
#define M(filled) REXXC_TakeBuffer(filled)

/* The next value slot, taken inside the runtime so that it is sequenced whatever the C compiler's
   argument order; REXXC_CheckSlot passes a slot through after making sure it lies in constBuf. */
SYMBOL_ENTRY *REXXC_Slot(void);
SYMBOL_ENTRY *REXXC_CheckSlot(SYMBOL_ENTRY *slot);

/* Fill a buffer and return its text. Either source text may live in the buffer itself. */
char *REXXC_Concat(RexxBuffer buffer, const char *left, const char *right);
/* The value of left || right, built once, straight into the next value slot. */
SYMBOL_ENTRY *REXXC_Join(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right);
/* variable = variable || value, appended in place (value may be the variable itself). */
void REXXC_Append(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *value);
/* variable = variable || a || b ..., or with blanks (variable a b), appended in place: the values
   up to the terminating NULL, none of them the variable itself; blanks has a character for each,
   '1' where a blank comes before it. */
void REXXC_AppendPieces(SYMBOL_ENTRY *variable, const char *blanks, SYMBOL_ENTRY *first, ...);
/* The texts of the values up to the terminating NULL, one blank between them, as a value built
   straight into the next value slot: terms side by side with blanks between them. Every byte of
   each text is kept, '00'x included. */
SYMBOL_ENTRY *REXXC_BlankJoin(SYMBOL_ENTRY *first, ...);

/* The values' texts up to the terminating NULL, one blank between them, then a newline. */
void REXXC_Say(SYMBOL_ENTRY *first, ...);

/* ---- Program ---- */

/* Every fatal report of a running program (REXXC_FatalError, values/fatal.h) goes to the error
   stream and names REXXC_file and REXXC_line: the REXX source the program was compiled from and
   the line of the statement that runs. Generated code sets REXXC_file once in main and stores the
   line before each statement; a routine gives its caller's line back when it returns. */
extern int REXXC_line;
extern const char *REXXC_file;

/* Once, before the program runs. programName (argv[0]) names the program in fatal reports when
   REXXC_file is not set. */
void REXXC_InitializeProgram(const char *programName);
/* Runs the main program, program(commandLine), on a C stack large enough for deep recursion, and
   returns when it has returned. */
void REXXC_RunMain(void (*program)(char *commandLine), char *commandLine);
void REXXC_Initialize(void);
/* Hands the runtime the program's source lines, for SOURCELINE; a program that never reads them
   does not carry them. */
void REXXC_SourceLines(const char *const *lines, int count);

/* 0-based position of name in the NULL-terminated label array, or -1 when it is no label. */
int REXXC_LabelIndex(const char *name, char **labels);

/* SIGNAL VALUE: the number of the label (from 1, in the order of the array) that the text names,
   as it is or in upper case. A text that names no label ends the program with REXX's report of
   error 16. REXXC_SignalledSegment passes the segment that a signalled label begins through, and
   ends the program the same way for a label inside a DO, IF or SELECT (segment -1). */
int REXXC_SignalTarget(const char *name, char **labels);
int REXXC_SignalledSegment(int segment, const char *label);

/* ---- Condition traps ----
   SIGNAL ON and CALL ON set the trap of a condition to a label's number (from 1, as the program
   numbers its labels); SIGNAL OFF and CALL OFF take it down. A program that sets traps enters a
   frame at the start of every call, which keeps the caller's settings and what CONDITION() tells
   it until REXXC_LeaveTraps gives them back, and which a SIGNAL trap jumps to: the call then goes
   on at frame.label. */
enum {
    REXXC_CONDITION_ERROR,
    REXXC_CONDITION_FAILURE,
    REXXC_CONDITION_HALT,
    REXXC_CONDITION_NOVALUE,
    REXXC_CONDITION_NOTREADY,
    REXXC_CONDITION_SYNTAX,
    REXXC_CONDITION_LOSTDIGITS,
    REXXC_CONDITION_COUNT
};
enum { REXXC_TRAP_OFF, REXXC_TRAP_SIGNAL, REXXC_TRAP_CALL };

typedef struct RexxTrapSetting {
    int mode;
    int label;
    bool delayed; /* its CALL handler runs */
} RexxTrapSetting;

typedef struct RexxTrapFrame {
    jmp_buf jump;
    int label;        /* where a SIGNAL trap goes on */
    int slots, buffers; /* j and k as the call began */
    RexxTrapSetting saved[REXXC_CONDITION_COUNT];
    int trapped, trappedMode; /* the caller's condition trapped last, and how */
    const char *description;  /* and its description, which the frame owns while it runs */
    struct RexxTrapFrame *outer;
} RexxTrapFrame;

void REXXC_TrapOn(int condition, int mode, int label);
void REXXC_TrapOff(int condition);
void REXXC_EnterTraps(RexxTrapFrame *frame);
void REXXC_LeaveTraps(RexxTrapFrame *frame);
/* The records of SIGL and RC that a trapped condition sets (null for one the program never reads). */
void REXXC_TrapRecords(SYMBOL_ENTRY *sigl, SYMBOL_ENTRY *rc);
/* A read of a variable, or of an element of a stem, in a program that sets the NOVALUE trap:
   one without a value raises NOVALUE, its name the description, while the trap is on. Returns
   the record read. */
SYMBOL_ENTRY *REXXC_CheckedValue(SYMBOL_ENTRY *variable);
/* An interrupt (SIGINT) that came while the HALT trap was on, which a program that sets that trap
   takes at the start of its next clause: REXXC_Halt raises HALT there, or ends the program as an
   interrupt without the trap does when the trap has gone off meanwhile. While a CALL trap's
   routine runs, the interrupt waits for its return. A program that sets CALL ON NOTREADY takes
   the condition the same way, at the end of the clause that raised it (REXXC_halting 2). */
extern volatile sig_atomic_t REXXC_halting;
void REXXC_Halt(void);
SYMBOL_ENTRY *REXXC_CheckedElement(SYMBOL_ENTRY *element);
/* A command in a program that sets traps: runs it, then RC (when not null) takes its exit code
   as REXXC_SetRc gives it, and a code other than 0 raises ERROR, or FAILURE for a command that
   could not run (ERROR when FAILURE is not trapped); the command is the condition's description. */
void REXXC_Command(SYMBOL_ENTRY *rc, const char *command);

/* args NULL: the value's text is a command for the shell; the result is its exit status as text.
   Otherwise the external function or routine "name args": the command's standard output without
   its trailing newline is the result (living until the next result is handed back). A name with
   no lower-case letter is run in lower case, since REXX symbols arrive upper-cased. The function
   form is reached from the label dispatch, whose CS(labelName) slot it gives back. */
char *REXXC_Run(SYMBOL_ENTRY *command, const char *args);

/* ---- Command environments ----
   ADDRESS: commands go to the current environment (SYSTEM at the start). SYSTEM, COMMAND, PATH,
   SH, CMD, ENVIRONMENT and OS2ENVIRONMENT, in any case, run their commands through the shell; a
   command for any other environment is not run: it is reported on the error stream and RC is 0.
   REXXC_Address makes the environment the current one and the current one the previous;
   REXXC_AddressSwap exchanges the two; REXXC_Environment is the current one (ADDRESS()). */
void REXXC_Address(const char *environment);
void REXXC_AddressSwap(void);
const char *REXXC_Environment(void);

/* ADDRESS environment command [WITH ...]: the command runs in that environment, which stays
   what it was for later commands. Each redirection sends the lines of a stem (stem.1 to stem.n,
   n = stem.0) to the command's standard input, or sets the lines the command writes on its
   standard output or error stream as stem.1 to stem.n with n in stem.0 (appended after the
   stem's lines, stem.0 counting both, with REXXC_REDIRECT_APPEND). The result is the command's
   status for REXXC_SetRc. */
enum {
    REXXC_REDIRECT_INPUT = 0,
    REXXC_REDIRECT_OUTPUT = 1,
    REXXC_REDIRECT_ERROR = 3,
    REXXC_REDIRECT_APPEND = 1 /* added to OUTPUT or ERROR */
};
struct RexxStemType;
typedef struct RexxRedirection {
    int kind;
    struct RexxStemType *stem;
} RexxRedirection;
int REXXC_AddressCommand(const char *environment, const char *command, const RexxRedirection *redirections, int count);
/* The same in a program that sets traps, which ends as REXXC_Command does. */
void REXXC_TrappedAddressCommand(SYMBOL_ENTRY *rc, const char *environment, const char *command,
                                 const RexxRedirection *redirections, int count);

/* TRACE: the setting that TRACE() gives (N at the start). A compiled program writes no trace.
   REXXC_Trace sets it from the text of TRACE or TRACE VALUE: the first letter after any ? and !,
   upper-cased, is the setting and must be one of ACEFILNOR (the empty text is N); each ? switches
   interactive tracing, shown as a ? before the letter, on or off, and O switches it off. A whole
   number changes nothing. */
void REXXC_Trace(const char *setting);
const char *REXXC_TraceSetting(void);

/* PARSE SOURCE: "UNIX COMMAND " and the name of the source file the program was compiled from. */
char *REXXC_SourceText(void);

/* ---- DROP ----
   A dropped variable, stem or compound variable reads as its own name again; dropping a stem
   drops every element and its own value. REXXC_DropNamed drops the variables the blank-separated
   names of the text name (DROP (list)), in upper case, looking each up among the variables by
   name that VALUE and SYMBOL reach; a name that is no variable (a number, a constant symbol) is passed over, as
   regina does. The tail of a compound name takes the values of the variables it names. */
void REXXC_Drop(SYMBOL_ENTRY *variable);
void REXXC_DropStem(struct RexxStemType *stem);
void REXXC_DropCompound(struct RexxStemType *stem, SYMBOL_ENTRY **tail);
void REXXC_DropNamed(const char *names);

/* ---- Routine calls ----
   A call hands its routine a list of values and gets a value back: numbers travel with their
   number views, and no text is formatted or read again on the way. */

/* The arguments of a call, in order: a copy of each value as it was when the call was made, so
   that the routine sees the values they had then. A call without arguments passes a null
   pointer. What the list holds is the runtime's own; the routine reads it through the calls
   below. */
typedef struct RexxArguments RexxArguments;

/* The count values (null for an omitted argument), held in the buffer until it is filled again;
   REXXC_Argument is the list of one value. ARGS takes the buffer, as M does for a text. */
RexxArguments *REXXC_Arguments(RexxBuffer buffer, int count, ...);
RexxArguments *REXXC_Argument(RexxBuffer buffer, SYMBOL_ENTRY *value);
RexxArguments *REXXC_TakeArguments(RexxArguments *filled);
#define ARGS(filled) REXXC_TakeArguments(filled)

/* The main program's arguments: the command line joined into one text, or none when it is null. */
RexxArguments *REXXC_CommandLine(char *text);

/* What a routine reads of its arguments: the line (their texts joined by blanks, which a PARSE
   template without commas reads), the text of argument number (from 1; empty when there is no
   such argument), and the ARG built-in: with number null the count, else the argument's text, or
   with an option starting with E or O ("1" or "0") whether it exists or is omitted. A number that
   is not a positive whole number, or another option, ends the program. */
char *REXXC_ArgLine(RexxArguments *arguments);
char *REXXC_ArgText(RexxArguments *arguments, int number);
char *REXXC_Arg(RexxArguments *arguments, SYMBOL_ENTRY *number, SYMBOL_ENTRY *option);
/* REXXC_Arg's answer in the next value slot, an argument's text with all its bytes. */
SYMBOL_ENTRY *REXXC_ArgValue(RexxArguments *arguments, SYMBOL_ENTRY *number, SYMBOL_ENTRY *option);

/* PARSE [UPPER] ARG of a template that is one variable: the variable takes argument number (from
   1), or with number 0 the line, exactly as that PARSE would set it (caseMode: the flags of
   REXXC_Parse). When the argument is one value that the case change leaves alone, the variable
   takes the value with its views. */
void REXXC_ParseArgument(RexxArguments *arguments, int number, int caseMode, SYMBOL_ENTRY *variable);

/* RETURN with a value: the routine's result, held by the runtime (a value slot of the RETURN
   stays the result, as nothing takes a slot before the caller) until the caller takes it, at
   once. REXXC_ReturnText is the same for the text an external
   routine gave, and hands back no result for a null text. A RETURN of a literal hands back the
   literal's constant itself. */
SYMBOL_ENTRY *REXXC_Return(SYMBOL_ENTRY *value);
SYMBOL_ENTRY *REXXC_ReturnText(const char *text);
/* A routine's result used as a function's value: a copy in the next value slot, or a constant
   as it is (the slot is taken all the same). A routine that returned none ends the program. */
SYMBOL_ENTRY *REXXC_Returned(SYMBOL_ENTRY *result);
/* A copy of the value in the next value slot, with its number views: an operand read before a
   call to its right, which the call may change. */
SYMBOL_ENTRY *REXXC_Held(SYMBOL_ENTRY *value);

/* After CALL: RESULT takes the routine's result, or is dropped (has its own name as its value)
   when the routine returned none. After a command: RC takes its exit code from system()'s
   status, 128 plus the number of a signal that ended it, or -1 when no shell could run. */
void REXXC_SetResult(SYMBOL_ENTRY *result, SYMBOL_ENTRY *returned);
void REXXC_SetRc(SYMBOL_ENTRY *rc, int status);

/* PROCEDURE EXPOSE, after the procedure has raised scope: the variable, or the stem with all its
   elements, is the caller's own from here on, at any depth of calls that expose it again. A
   procedure ends with REXXC_EndScope, which hands the exposed records back to the caller, gives
   every variable and stem the procedure made its own its caller's contents again, and lowers
   scope. */
struct RexxStemType;
void REXXC_Expose(SYMBOL_ENTRY *variable);
void REXXC_ExposeStem(struct RexxStemType *stem);
void REXXC_EndScope(void);

/* PROCEDURE EXPOSE (list), after list itself is exposed: every blank-separated word of its value,
   in upper case, that names a variable or a stem is exposed, in order, found among the variables
   by name that VALUE and SYMBOL reach. A word that is no symbol is passed over; a compound
   variable ends the program with status 1. */
void REXXC_ExposeNames(SYMBOL_ENTRY *list);

/* The generated program itself: the main program (MAIN_PROGRAM_L), a label, or an unknown name.
   The result is what the routine returned (REXXC_Return, or a constant), or null for none. */
SYMBOL_ENTRY *REXXC_Function(int fn, char *labelName, RexxArguments *args);

/* ---- Built-in functions ----
   The function numbered as in values/builtins.h, with its argc arguments (argv[0] is the first; an
   omitted argument is a null pointer, argv may be null when argc is 0). The result is a value in
   the next value slot. A bad call ends the program with REXX's report on the error stream. */
SYMBOL_ENTRY *REXXC_Builtin(int function, int argc, SYMBOL_ENTRY **argv);
#define REXXC_DECLARE_DIRECT_BUILTIN(name, fewest, most) SYMBOL_ENTRY *REXXC_Builtin##name(int argc, SYMBOL_ENTRY **argv);
REXXC_BUILTIN_FUNCTIONS(REXXC_DECLARE_DIRECT_BUILTIN)
#undef REXXC_DECLARE_DIRECT_BUILTIN

/* Ends the program for EXIT with a value, or RETURN with one from the main program. A whole number
   in the range of a C int is the exit status, as the shell sees it (modulo 256: -1 gives 255);
   any other text gives status 0. */
_Noreturn void REXXC_Exit(const char *value);

/* Ends the program at a SELECT whose WHEN conditions all failed and which has no OTHERWISE, with
   REXX's report of error 7: the END clause as written, with its line (REXXC_line), then the error,
   on the error stream; status 1. */
_Noreturn void REXXC_NoWhenMatched(const char *clause);

/* NUMERIC DIGITS: sets the precision of arithmetic to the whole number the text holds, from 1
   to 999999999 and above the fuzz; NUMERIC FUZZ: the digits the numeric comparisons ignore, 0 or
   more and below the precision; NUMERIC FORM: SCIENTIFIC or ENGINEERING, as the text says in
   capitals. Any other text ends the program with REXX's report. */
void REXXC_NumericDigits(const char *value);
void REXXC_NumericFuzz(const char *value);
void REXXC_NumericForm(const char *value);

/* The three NUMERIC settings, which a call of an internal routine keeps for its caller: the
   routine's own NUMERIC statements last until it returns. REXXC_RestoreNumeric puts back what
   REXXC_NumericSettings answered. */
typedef struct RexxNumericSettings {
    int digits;
    int fuzz;
    bool engineering;
} RexxNumericSettings;
RexxNumericSettings REXXC_NumericSettings(void);
void REXXC_RestoreNumeric(RexxNumericSettings settings);

/* ---- Input ----
   Lines are read without their newline; at the end of the input the line is empty. The texts
   returned live until the next line is read. LINES answers "1" while lines are left, else "0". */
char *REXXC_Pull(RexxBuffer buffer);
char *REXXC_StandardIn(void);

/* The data queue: PUSH puts a line in front of the others, QUEUE after them; PULL takes the first
   line before it reads standard input. REXXC_Queued is the number of lines in it. */
void REXXC_Push(const char *text);
void REXXC_Queue(const char *text);
long REXXC_Queued(void);
char *REXXC_LineIn(const char *name);
char *REXXC_LinesStdIn(void);
char *REXXC_Lines(const char *name);

/* ---- Stems and compound variables ---- */

/* One element of a stem at rest, sixteen bytes: a value that is a whole number alone (the integer
   view, no text and no floating view) is kept in the element itself; any other value lives in a
   record of its own, which stays with the element until its procedure depth ends (so a pointer to
   it stays valid while the program runs). generation is the generation of the stem's elements in
   which the element was last set: one of an older generation is unset (the stem was set since). */
enum { REXXC_ELEMENT_UNSET = 0, REXXC_ELEMENT_WHOLE = 1, REXXC_ELEMENT_RECORD = 2 };
typedef struct RexxStemElement {
    union {
        int64_t number;      /* REXXC_ELEMENT_WHOLE */
        SYMBOL_ENTRY *record; /* REXXC_ELEMENT_RECORD */
    } held;
    unsigned generation;
    uint8_t kind;
} RexxStemElement;

/* The elements of one procedure depth whose tail is the decimal form of a whole number from 0 up
   (the stem used as an array), by that number; the others live in the stem's hash table. An
   element not met yet is REXXC_ELEMENT_UNSET. */
typedef struct RexxStemNumbers {
    int32_t level;       /* the procedure depth of these elements */
    unsigned generation; /* the current generation */
    RexxStemElement *elements;
    size_t size;
} RexxStemNumbers;

/* A stem: name is its own value (its name, such as "A.", until "a. = v" gives it a value that
   every unset element then has); table holds the elements and is made on first use, and numbers
   is the number index of its current depth (null before first use). */
typedef struct RexxStemType {
    SYMBOL_ENTRY name;
    struct RexxStemTable *table;
    RexxStemNumbers *numbers;
} RexxStemType;

/* A tail is the NULL-terminated array of the values whose texts, joined by periods, name the element. */
void REXXC_SetStem(RexxStemType *stem, SYMBOL_ENTRY *value);
void REXXC_SetCompound(RexxStemType *stem, SYMBOL_ENTRY *value, SYMBOL_ENTRY **tail);
/* The element's value; an unset element has the stem's value if one was set, else its own name
   (for example A.1). Every read takes one value slot (the code generator counts it with the
   statement's slots): a whole number or an unset element's value is written into the slot, and
   stays valid until the statement gives its slots back; any other value is the element's own
   record. */
SYMBOL_ENTRY *REXXC_EvalCompound(RexxStemType *stem, SYMBOL_ENTRY **tail);
/* The same read, for a line that calls a routine: the element's own record (made for it now when
   it has none), which the routine's changes of the element reach; it takes one value slot too,
   as every read does. */
SYMBOL_ENTRY *REXXC_EvalCompoundKept(RexxStemType *stem, SYMBOL_ENTRY **tail);

/* ---- Variables by name ----
   A program that calls VALUE or SYMBOL hands the runtime its variables' and stems' records by
   their names (upper case, stems with their period), each table sorted by name as strcmp orders
   them; a name that no record has gets a record of its own on first use. */
typedef struct RexxNamedVariable {
    const char *name;
    SYMBOL_ENTRY *variable;
} RexxNamedVariable;
typedef struct RexxNamedStem {
    const char *name;
    RexxStemType *stem;
} RexxNamedStem;
void REXXC_NamedVariables(const RexxNamedVariable *variables, int variableCount, const RexxNamedStem *stems, int stemCount);

/* ---- Typed variables ----
   A variable that can only hold whole numbers is kept by the generated program in a C integer
   (its shadow) beside its record, with a state that says whether the shadow holds the value (1)
   or the record does (0). REXXC_SetWhole writes a shadow's number into the record, with the
   views an operator's result of that number has. The numbered forms reach the element whose
   tail is the number's decimal form. */
void REXXC_SetWhole(SYMBOL_ENTRY *variable, long long whole);
SYMBOL_ENTRY *REXXC_EvalNumbered(RexxStemType *stem, long long number);
void REXXC_SetNumbered(RexxStemType *stem, SYMBOL_ENTRY *value, long long number);
/* REXXC_EvalElement on a line that calls a routine: see REXXC_EvalCompoundKept. */
SYMBOL_ENTRY *REXXC_EvalElementKept(RexxStemType *stem, int shadowed, long long number, SYMBOL_ENTRY **tail);

/* ---- PARSE ---- */

/* Slot kinds, in the order of the code generator's kind table. */
enum {
    REXXC_PARSE_NULL = 0,
    REXXC_PARSE_ASSIGN = 1,
    REXXC_PARSE_IGNORE = 2,
    REXXC_PARSE_POSITION = 3,
    REXXC_PARSE_RELATIVE_PLUS = 4,
    REXXC_PARSE_RELATIVE_MINUS = 5,
    REXXC_PARSE_PATTERN = 6
};

/* One template item: its kind and its operand, a value (variable or constant), a stem, or a
   stem with a tail (compound variable). */
typedef struct RexxParseArgType {
    int kind;
    SYMBOL_ENTRY *value;
    RexxStemType *stem;
    SYMBOL_ENTRY **tail;
} RexxParseArgType;

/* Each fills slot i of the enclosing function's parseTemplate array. */
#define REXXC_PARSE_SLOT(i, kind, value, stem, tail) (parseTemplate[i] = (RexxParseArgType){(kind), (value), (stem), (tail)})
#define SETUP_PARSE_END(i) REXXC_PARSE_SLOT(i, REXXC_PARSE_NULL, NULL, NULL, NULL)
#define SETUP_PARSE_IGNORE(i) REXXC_PARSE_SLOT(i, REXXC_PARSE_IGNORE, NULL, NULL, NULL)
#define SETUP_PARSE_LITERAL(i, kind, value) REXXC_PARSE_SLOT(i, kind, value, NULL, NULL)
#define SETUP_PARSE_SIMPLE(i, kind, variable) REXXC_PARSE_SLOT(i, kind, &(variable), NULL, NULL)
#define SETUP_PARSE_STEM(i, kind, stem) REXXC_PARSE_SLOT(i, kind, NULL, &(stem), NULL)
#define SETUP_PARSE_COMPOUND(i, kind, stem, tail) REXXC_PARSE_SLOT(i, kind, NULL, &(stem), tail)

/* The same slots as initialisers of a constant table of them, which the generated program
   writes for each template. */
#define PARSE_ITEM_END {REXXC_PARSE_NULL, NULL, NULL, NULL}
#define PARSE_ITEM_IGNORE {REXXC_PARSE_IGNORE, NULL, NULL, NULL}
#define PARSE_ITEM_LITERAL(kind, value) {(kind), (value), NULL, NULL}
#define PARSE_ITEM_SIMPLE(kind, variable) {(kind), &(variable), NULL, NULL}
#define PARSE_ITEM_STEM(kind, stem) {(kind), NULL, &(stem), NULL}
#define PARSE_ITEM_COMPOUND(kind, stem, tail) {(kind), NULL, &(stem), (tail)}

/* How PARSE treats case, as flags: the text upper-cased (PARSE UPPER; 1, so TRUE says it too) or
   lower-cased first (PARSE LOWER), and string patterns matched in any case (PARSE CASELESS). */
enum { REXXC_PARSE_UPPER = 1, REXXC_PARSE_LOWER = 2, REXXC_PARSE_CASELESS = 4 };

/* Splits the text (null counts as empty, its case changed first as the flags of `caseMode` say)
   by the template slots up to the REXXC_PARSE_NULL slot, as REXX PARSE does. */
void REXXC_Parse(const char *text, const RexxParseArgType *slots, int caseMode);
/* REXXC_Parse of the record's text, all its bytes ('00'x included). */
void REXXC_ParseValue(SYMBOL_ENTRY *source, const RexxParseArgType *slots, int caseMode);

/* ---- Arithmetic and comparison ---- */

/* Adds the step to the variable (the BY step of a DO loop). */
void REXXC_IncrementN(SYMBOL_ENTRY *variable, long step);
void REXXC_Increment(SYMBOL_ENTRY *variable, SYMBOL_ENTRY *step);

/* The operators the code generator writes, with the operation each computes, each in every
   operand form: NV (C integer, value), VN (value, C integer), SV (C string, value), VS (value,
   C string) store the result in their third argument and return it; the forms ending in "_"
   return the result as a C truth value. */
#define REXXC_GENERATED_OPERATORS(X)                                                                          \
    X(Equal, REXXC_OP_EQUAL) X(StrictEqual, REXXC_OP_STRICT_EQUAL) X(NotEqual, REXXC_OP_NOT_EQUAL)            \
    X(StrictNotEqual, REXXC_OP_STRICT_NOT_EQUAL) X(Greater, REXXC_OP_GREATER) X(Less, REXXC_OP_LESS)          \
    X(StrictGreater, REXXC_OP_STRICT_GREATER) X(StrictLess, REXXC_OP_STRICT_LESS)                             \
    X(NotLess, REXXC_OP_NOT_LESS) X(StrictNotLess, REXXC_OP_STRICT_NOT_LESS)                                  \
    X(NotGreater, REXXC_OP_NOT_GREATER) X(StrictNotGreater, REXXC_OP_STRICT_NOT_GREATER)                      \
    X(And, REXXC_OP_AND) X(Or, REXXC_OP_OR) X(Xor, REXXC_OP_XOR) X(Subtract, REXXC_OP_SUBTRACT)               \
    X(Add, REXXC_OP_ADD) X(Multiply, REXXC_OP_MULTIPLY) X(Divide, REXXC_OP_DIVIDE)                            \
    X(IntegerDivide, REXXC_OP_INTEGER_DIVIDE) X(Remainder, REXXC_OP_REMAINDER) X(Power, REXXC_OP_POWER)

#define REXXC_DECLARE_OPERATOR_FORMS(name, op)                                                    \
    SYMBOL_ENTRY *REXXC_##name##NV(long left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);         \
    SYMBOL_ENTRY *REXXC_##name##VN(SYMBOL_ENTRY *left, long right, SYMBOL_ENTRY *result);         \
    SYMBOL_ENTRY *REXXC_##name##SV(const char *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result);  \
    SYMBOL_ENTRY *REXXC_##name##VS(SYMBOL_ENTRY *left, const char *right, SYMBOL_ENTRY *result);  \
    int REXXC_##name##_(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right);                                 \
    int REXXC_##name##NV_(long left, SYMBOL_ENTRY *right);                                        \
    int REXXC_##name##VN_(SYMBOL_ENTRY *left, long right);                                        \
    int REXXC_##name##SV_(const char *left, SYMBOL_ENTRY *right);                                 \
    int REXXC_##name##VS_(SYMBOL_ENTRY *left, const char *right);
REXXC_GENERATED_OPERATORS(REXXC_DECLARE_OPERATOR_FORMS)
#undef REXXC_DECLARE_OPERATOR_FORMS

#ifdef RUNTIME
/* Only in generated programs. */

/* Every segment of a program takes the call's label number, arguments and activation, and
   declares the loop stack and its index when it has loops, whether its code uses them or not; a
   loop that only EXIT or RETURN leaves has a bottom label that nothing jumps to: none of these is
   a fault of the program. */
#pragma GCC diagnostic ignored "-Wunused-label"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-parameter"

/* A record of a segment's own stack (a loop's limit, step or count): its text goes back when the
   segment returns. */
#if defined(__GNUC__)
#define REXXC_FRAME_RECORD __attribute__((cleanup(REXXC_ReleaseRecord)))
#else
#define REXXC_FRAME_RECORD
#endif

/* A segment of the program that runs at most once per run: the C compiler keeps it small rather
   than fast, which keeps its work on a long program small (clang needs minsize as well, or it
   still compiles the fast paths into every line; gcc does least on it unoptimised, a fifth less
   than small on 100,000 statements). */
#if defined(__clang__)
#define REXXC_RUNS_ONCE __attribute__((cold, minsize))
#elif defined(__GNUC__)
#define REXXC_RUNS_ONCE __attribute__((cold, optimize("O0")))
#else
#define REXXC_RUNS_ONCE
#endif

/* A segment whose loops nest deeply: the C compiler's analyses of nested loops take time that
   grows with the cube of their depth, so such a segment is compiled without optimisation. */
#if defined(__clang__)
#define REXXC_DEEP_LOOPS __attribute__((optnone, noinline))
#elif defined(__GNUC__)
#define REXXC_DEEP_LOOPS __attribute__((optimize("O0")))
#else
#define REXXC_DEEP_LOOPS
#endif

/* The program's name comes from main's own argv. */
#define REXXC_Initialize() REXXC_InitializeProgram(argc > 0 ? argv[0] : NULL)

/* A command written as a literal runs after everything said so far has reached standard output. */
int REXXC_System(const char *command);
#define system(command) REXXC_System(command)

/* ---- Fast paths compiled into the program ----
   The most frequent cases, records whose views are current, are answered here without a call;
   everything else goes to the library function of the same name, which answers exactly the same.
   Each wrapper is a function, so its arguments are evaluated as those of the call it replaces. */

/* The size of the text blocks that the value library keeps for reuse, at most. */
enum { REXXC_SHORT_BLOCK = 64 };

static inline bool REXXC_IsSlot(const SYMBOL_ENTRY *slot) {
    uintptr_t address = (uintptr_t)slot, first = (uintptr_t)constBuf;
    return address >= first && address < (uintptr_t)(constBuf + REXXC_valueSlots);
}

/* A slot passes through; anything else goes to the library, which reports it. */
static inline SYMBOL_ENTRY *REXXC_InlineCheckSlot(SYMBOL_ENTRY *slot) {
    return REXXC_IsSlot(slot) ? slot : (REXXC_CheckSlot)(slot);
}

#define REXXC_CheckSlot(slot) REXXC_InlineCheckSlot(slot)

static inline int16_t REXXC_InlineBoolean(SYMBOL_ENTRY *entry) {
    if (REXXC_HasInteger(entry) && (entry->v.number == 0 || entry->v.number == 1)) return (int16_t)entry->v.number;
    return (getBoolean)(entry);
}

/* Texts of values go to parameters typed char * (the arguments of REXXC_Function); generated
   code only reads them. */
static inline char *REXXC_InlineString(SYMBOL_ENTRY *entry) {
    if (entry->v.string_ok && REXXC_InScope(entry)) return entry->v.string;
    return (getString)(entry);
}

/* The length of a current text that the record's own operations made is known. */
static inline size_t REXXC_InlineTextLength(SYMBOL_ENTRY *entry) {
    if (entry->v.string_ok && entry->v.capacity != 0 && REXXC_InScope(entry)) return entry->v.length;
    return (REXXC_TextLength)(entry);
}

/* A routine's own variable (a record that only the routine's clauses name, and of which only one
   activation runs at a time) as the routine begins: unset at the new depth, with no caller's
   contents to save; its text block stays for the texts it takes there. */
static inline void REXXC_OwnVariable(SYMBOL_ENTRY *variable) {
    variable->scopeLevel = scope;
    REXXC_ClearViews(&variable->v);
}

/* A value without a current text (every operator result) is copied by its views alone. */
static inline void REXXC_InlineAssign(SYMBOL_ENTRY *target, SYMBOL_ENTRY *source) {
    /* A value slot that holds a short text is an expression's result, which nothing reads once
       the statement has assigned it: its text block goes to the variable, without a copy. (A
       long text is copied: a text that grows by assignments would take turns between two
       blocks, each too short by then. A block of unknown size, capacity 0, is copied too.) */
    if (source->v.string_ok && source->v.capacity - 1 < REXXC_SHORT_BLOCK && REXXC_IsSlot(source) &&
        target->scopeLevel == scope) {
        REXXC_AssignTaking(target, source);
        return;
    }
    if (source->v.string_ok || !REXXC_InScope(source) || !REXXC_InScope(target)) {
        (REXXC_Assign)(target, source);
        return;
    }
    /* The integer result, the most frequent, sets its flags as constants, stored in one go. */
    if (source->v.number_ok && !source->v.floating_ok) {
        REXXC_NumberResult(target, source->v.number);
        return;
    }
    if (source->v.number_ok) target->v.number = source->v.number;
    if (source->v.floating_ok) target->v.floating = source->v.floating;
    if (source->v.decimal_ok) {
        target->v.coefficient = source->v.coefficient;
        target->v.exponent = source->v.exponent;
    }
    target->v.number_ok = source->v.number_ok;
    target->v.floating_ok = source->v.floating_ok;
    target->v.decimal_ok = source->v.decimal_ok;
    target->v.string_ok = 0;
    target->v.hash_ok = 0;
    target->v.notnumber_ok = 0;
}

/* The sum replaces the views, as REXXC_Assign of the sum would, while it is a whole number within
   the precision. */
static inline void REXXC_InlineIncrementN(SYMBOL_ENTRY *variable, long step) {
    if (REXXC_WithinPrecision(step) && REXXC_HasInteger(variable) && REXXC_WithinPrecision(variable->v.number + step)) {
        REXXC_NumberResult(variable, variable->v.number + step);
        return;
    }
    (REXXC_IncrementN)(variable, step);
}

/* The next value slot, as REXXC_Slot takes it, which reports a statement that runs out of them. */
static inline SYMBOL_ENTRY *REXXC_InlineSlot(void) {
    if (j < 0 || j >= REXXC_valueSlots) return (REXXC_Slot)();
    return &constBuf[j++];
}

/* CN of a whole number within the precision (a length, a count): the integer view alone, in the
   next value slot. The slot is taken here, inside a function, as REXXC_Slot takes it. */
static inline SYMBOL_ENTRY *REXXC_InlineNumberValue(long number) {
    if (!REXXC_WithinPrecision(number) || j < 0 || j >= REXXC_valueSlots) return (REXXC_NumberValue)(number);
    SYMBOL_ENTRY *slot = &constBuf[j++];
    slot->symbolName = NULL;
    slot->scopeLevel = -1;
    return REXXC_NumberResult(slot, number);
}

/* The element of a tail of one value whose integer view is current and whose text is not (the
   text would be built from the number, so the tail is its decimal form), when the stem's number
   index at the current depth has room for it; null otherwise. */
static inline RexxStemElement *REXXC_NumberedElement(const RexxStemType *stem, SYMBOL_ENTRY **tail) {
    const SYMBOL_ENTRY *part = tail[0];
    const RexxStemNumbers *numbers = stem->numbers;
    if (numbers == NULL || numbers->level != scope || tail[1] != NULL || !part->v.number_ok || !REXXC_InScope(part) ||
        part->v.string_ok || part->v.number < 0 || (size_t)part->v.number >= numbers->size)
        return NULL;
    return &numbers->elements[part->v.number];
}

/* The value of an element set in the current generation, read as REXXC_EvalCompound reads it
   (taking one value slot), or null when the library must answer. */
static inline SYMBOL_ENTRY *REXXC_ElementValue(const RexxStemType *stem, const RexxStemElement *element) {
    if (element == NULL || element->generation != stem->numbers->generation || j < 0 || j >= REXXC_valueSlots)
        return NULL;
    if (element->kind == REXXC_ELEMENT_WHOLE) {
        SYMBOL_ENTRY *slot = &constBuf[j++];
        slot->symbolName = NULL;
        slot->scopeLevel = -1;
        return REXXC_NumberResult(slot, element->held.number);
    }
    if (element->kind != REXXC_ELEMENT_RECORD) return NULL;
    ++j;
    return element->held.record;
}

/* Sets an element met before to the value when it can be kept as it is held (a whole number
   alone, into an element that holds one; anything into an element's own record); false leaves
   the setting to the library. */
static inline bool REXXC_SetElementValue(const RexxStemType *stem, RexxStemElement *element, SYMBOL_ENTRY *value) {
    if (element == NULL) return false;
    if (element->kind == REXXC_ELEMENT_WHOLE) {
        if (!value->v.number_ok || value->v.floating_ok || value->v.string_ok || !REXXC_InScope(value)) return false;
        element->held.number = value->v.number;
    } else if (element->kind == REXXC_ELEMENT_RECORD) {
        REXXC_InlineAssign(element->held.record, value);
    } else {
        return false;
    }
    element->generation = stem->numbers->generation;
    return true;
}

static inline SYMBOL_ENTRY *REXXC_InlineEvalCompound(RexxStemType *stem, SYMBOL_ENTRY **tail) {
    SYMBOL_ENTRY *value = REXXC_ElementValue(stem, REXXC_NumberedElement(stem, tail));
    return value != NULL ? value : (REXXC_EvalCompound)(stem, tail);
}

static inline void REXXC_InlineSetCompound(RexxStemType *stem, SYMBOL_ENTRY *value, SYMBOL_ENTRY **tail) {
    if (!REXXC_SetElementValue(stem, REXXC_NumberedElement(stem, tail), value)) (REXXC_SetCompound)(stem, value, tail);
}

/* The forms with a C integer, and the truth form on two values, of one arithmetic or comparison:
   two whole numbers within the precision whose result is a whole number are answered here. The
   strict comparisons and the logical operators read texts and booleans, and always go to the
   library. */
static inline SYMBOL_ENTRY *REXXC_InlineInteger(RexxOperation operation, long left, SYMBOL_ENTRY *leftEntry, long right,
                                                SYMBOL_ENTRY *rightEntry, SYMBOL_ENTRY *result) {
    if (!REXXC_IsNumericOperation(operation) || !REXXC_IsSlot(result)) return NULL;
    if (leftEntry != NULL) {
        if (!leftEntry->v.number_ok || !REXXC_InScope(leftEntry)) return NULL;
        left = leftEntry->v.number;
    }
    if (rightEntry != NULL) {
        if (!rightEntry->v.number_ok || !REXXC_InScope(rightEntry)) return NULL;
        right = rightEntry->v.number;
    }
    if (!REXXC_WithinPrecision(left) || !REXXC_WithinPrecision(right)) return NULL;
    return REXXC_IntegerOperation(operation, left, right, result);
}

/* A sum, difference, product or quotient of two numbers held in current decimal or integer views
   (at least one of them decimal, as the value library's arithmetic asks; two integers are the
   case above) whose exact result needs no rounding: answered here as the library would, and
   without its dispatch. leftEntry or rightEntry null: that side is the C integer. Null for
   every other case, which the library answers. */
static inline __attribute__((always_inline)) SYMBOL_ENTRY *REXXC_InlineHeld(RexxOperation operation, long left, SYMBOL_ENTRY *leftEntry, long right,
                                             SYMBOL_ENTRY *rightEntry, SYMBOL_ENTRY *result) {
    RexxDecimal leftNumber = {left, 0}, rightNumber = {right, 0};
    if (operation > REXXC_OP_DIVIDE || !REXXC_IsSlot(result)) return NULL;
    if (leftEntry != NULL && rightEntry != NULL && !leftEntry->v.decimal_ok && !rightEntry->v.decimal_ok) return NULL;
    if (leftEntry == NULL ? !REXXC_WithinPrecision(left) : !REXXC_HeldDecimal(leftEntry, &leftNumber)) return NULL;
    if (rightEntry == NULL ? !REXXC_WithinPrecision(right) : !REXXC_HeldDecimal(rightEntry, &rightNumber)) return NULL;
    return REXXC_ExactArithmetic(operation, leftNumber, rightNumber, result);
}

/* The held case of each arithmetic operation in a function of its own, where the operation is
   a constant: each then computes only its own arithmetic. */
#define REXXC_DEFINE_HELD_FORM(name, operation)                                                                     \
    static inline SYMBOL_ENTRY *REXXC_Held##name(long left, SYMBOL_ENTRY *leftEntry, long right, SYMBOL_ENTRY *rightEntry, \
                                                 SYMBOL_ENTRY *result) {                                            \
        return REXXC_InlineHeld(operation, left, leftEntry, right, rightEntry, result);                            \
    }
REXXC_DEFINE_HELD_FORM(Add, REXXC_OP_ADD)
REXXC_DEFINE_HELD_FORM(Subtract, REXXC_OP_SUBTRACT)
REXXC_DEFINE_HELD_FORM(Multiply, REXXC_OP_MULTIPLY)
REXXC_DEFINE_HELD_FORM(Divide, REXXC_OP_DIVIDE)
#undef REXXC_DEFINE_HELD_FORM

static inline SYMBOL_ENTRY *REXXC_HeldOperation(RexxOperation operation, long left, SYMBOL_ENTRY *leftEntry, long right,
                                                SYMBOL_ENTRY *rightEntry, SYMBOL_ENTRY *result) {
    switch (operation) {
        case REXXC_OP_ADD: return REXXC_HeldAdd(left, leftEntry, right, rightEntry, result);
        case REXXC_OP_SUBTRACT: return REXXC_HeldSubtract(left, leftEntry, right, rightEntry, result);
        case REXXC_OP_MULTIPLY: return REXXC_HeldMultiply(left, leftEntry, right, rightEntry, result);
        case REXXC_OP_DIVIDE: return REXXC_HeldDivide(left, leftEntry, right, rightEntry, result);
        default: return NULL;
    }
}

/* The integer case, then the held one, then the library. */
static inline SYMBOL_ENTRY *REXXC_InlineQuick(RexxOperation operation, long left, SYMBOL_ENTRY *leftEntry, long right,
                                              SYMBOL_ENTRY *rightEntry, SYMBOL_ENTRY *result) {
    SYMBOL_ENTRY *quick = REXXC_InlineInteger(operation, left, leftEntry, right, rightEntry, result);
    return quick != NULL ? quick : REXXC_HeldOperation(operation, left, leftEntry, right, rightEntry, result);
}

#define REXXC_DEFINE_INLINE_FORMS(name, operation)                                                                     \
    static inline SYMBOL_ENTRY *REXXC_Inline##name##NV(long left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {         \
        SYMBOL_ENTRY *quick = REXXC_InlineQuick(operation, left, NULL, 0, right, result);                              \
        return quick != NULL ? quick : (REXXC_##name##NV)(left, right, result);                                        \
    }                                                                                                                  \
    static inline SYMBOL_ENTRY *REXXC_Inline##name##VN(SYMBOL_ENTRY *left, long right, SYMBOL_ENTRY *result) {         \
        SYMBOL_ENTRY *quick = REXXC_InlineQuick(operation, 0, left, right, NULL, result);                              \
        return quick != NULL ? quick : (REXXC_##name##VN)(left, right, result);                                        \
    }                                                                                                                  \
    static inline SYMBOL_ENTRY *REXXC_Inline##name(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {    \
        SYMBOL_ENTRY *quick = REXXC_InlineQuick(operation, 0, left, 0, right, result);                                 \
        return quick != NULL ? quick : (REXXC_##name)(left, right, REXXC_CheckSlot(result));                           \
    }                                                                                                                  \
    static inline int REXXC_Inline##name##_(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right) {                                 \
        if (REXXC_IsPlainComparison(operation) && REXXC_HasInteger(left) && REXXC_HasInteger(right))                   \
            return REXXC_IntegerRelation(operation, left->v.number, right->v.number);                                  \
        return (REXXC_##name##_)(left, right);                                                                         \
    }
REXXC_GENERATED_OPERATORS(REXXC_DEFINE_INLINE_FORMS)
#undef REXXC_DEFINE_INLINE_FORMS

/* The prefix operators. */
static inline SYMBOL_ENTRY *REXXC_InlineNegate(SYMBOL_ENTRY *operand, SYMBOL_ENTRY *result) {
    if (REXXC_HasInteger(operand) && REXXC_IsSlot(result)) {
        result->scopeLevel = -1;
        return REXXC_NumberResult(result, -operand->v.number);
    }
    return (REXXC_Negate)(operand, REXXC_CheckSlot(result));
}

#define getString(entry) REXXC_InlineString(entry)
#define REXXC_TextLength(entry) REXXC_InlineTextLength(entry)
#define getBoolean(entry) REXXC_InlineBoolean(entry)
#define REXXC_Assign(target, source) REXXC_InlineAssign(target, source)
#define REXXC_IncrementN(variable, step) REXXC_InlineIncrementN(variable, step)
#define REXXC_EvalCompound(stem, tail) REXXC_InlineEvalCompound(stem, tail)
#undef CN
#define CN(number) REXXC_InlineNumberValue(number)
#define REXXC_Slot() REXXC_InlineSlot()
#define REXXC_SetCompound(stem, value, tail) REXXC_InlineSetCompound(stem, value, tail)

/* Each name the code generator writes goes to its wrapper: NV, VN, plain and truth forms (the plain
   forms take their result slot as "&constBuf[j++]", which the wrappers check before writing), and
   for the six comparisons that are not strict also the SV and VS forms (see the text forms below). */
#define REXXC_EqualNV(left, right, result) REXXC_InlineEqualNV(left, right, result)
#define REXXC_EqualVN(left, right, result) REXXC_InlineEqualVN(left, right, result)
#define REXXC_EqualNV_(left, right) REXXC_InlineEqualNV_(left, right)
#define REXXC_EqualVN_(left, right) REXXC_InlineEqualVN_(left, right)
#define REXXC_Equal(left, right, result) REXXC_TextEqual(left, right, result)
#define REXXC_Equal_(left, right) REXXC_TextEqual_(left, right)
#define REXXC_EqualSV(left, right, result) REXXC_TextEqualSV(left, right, result)
#define REXXC_EqualVS(left, right, result) REXXC_TextEqualVS(left, right, result)
#define REXXC_EqualSV_(left, right) REXXC_TextEqualSV_(left, right)
#define REXXC_EqualVS_(left, right) REXXC_TextEqualVS_(left, right)
#define REXXC_StrictEqualNV(left, right, result) REXXC_InlineStrictEqualNV(left, right, result)
#define REXXC_StrictEqualVN(left, right, result) REXXC_InlineStrictEqualVN(left, right, result)
#define REXXC_StrictEqual(left, right, result) REXXC_InlineStrictEqual(left, right, result)
#define REXXC_StrictEqual_(left, right) REXXC_InlineStrictEqual_(left, right)
#define REXXC_NotEqualNV(left, right, result) REXXC_InlineNotEqualNV(left, right, result)
#define REXXC_NotEqualVN(left, right, result) REXXC_InlineNotEqualVN(left, right, result)
#define REXXC_NotEqualNV_(left, right) REXXC_InlineNotEqualNV_(left, right)
#define REXXC_NotEqualVN_(left, right) REXXC_InlineNotEqualVN_(left, right)
#define REXXC_NotEqual(left, right, result) REXXC_TextNotEqual(left, right, result)
#define REXXC_NotEqual_(left, right) REXXC_TextNotEqual_(left, right)
#define REXXC_NotEqualSV(left, right, result) REXXC_TextNotEqualSV(left, right, result)
#define REXXC_NotEqualVS(left, right, result) REXXC_TextNotEqualVS(left, right, result)
#define REXXC_NotEqualSV_(left, right) REXXC_TextNotEqualSV_(left, right)
#define REXXC_NotEqualVS_(left, right) REXXC_TextNotEqualVS_(left, right)
#define REXXC_StrictNotEqualNV(left, right, result) REXXC_InlineStrictNotEqualNV(left, right, result)
#define REXXC_StrictNotEqualVN(left, right, result) REXXC_InlineStrictNotEqualVN(left, right, result)
#define REXXC_StrictNotEqual(left, right, result) REXXC_InlineStrictNotEqual(left, right, result)
#define REXXC_StrictNotEqual_(left, right) REXXC_InlineStrictNotEqual_(left, right)
#define REXXC_GreaterNV(left, right, result) REXXC_InlineGreaterNV(left, right, result)
#define REXXC_GreaterVN(left, right, result) REXXC_InlineGreaterVN(left, right, result)
#define REXXC_GreaterNV_(left, right) REXXC_InlineGreaterNV_(left, right)
#define REXXC_GreaterVN_(left, right) REXXC_InlineGreaterVN_(left, right)
#define REXXC_Greater(left, right, result) REXXC_TextGreater(left, right, result)
#define REXXC_Greater_(left, right) REXXC_TextGreater_(left, right)
#define REXXC_GreaterSV(left, right, result) REXXC_TextGreaterSV(left, right, result)
#define REXXC_GreaterVS(left, right, result) REXXC_TextGreaterVS(left, right, result)
#define REXXC_GreaterSV_(left, right) REXXC_TextGreaterSV_(left, right)
#define REXXC_GreaterVS_(left, right) REXXC_TextGreaterVS_(left, right)
#define REXXC_LessNV(left, right, result) REXXC_InlineLessNV(left, right, result)
#define REXXC_LessVN(left, right, result) REXXC_InlineLessVN(left, right, result)
#define REXXC_LessNV_(left, right) REXXC_InlineLessNV_(left, right)
#define REXXC_LessVN_(left, right) REXXC_InlineLessVN_(left, right)
#define REXXC_Less(left, right, result) REXXC_TextLess(left, right, result)
#define REXXC_Less_(left, right) REXXC_TextLess_(left, right)
#define REXXC_LessSV(left, right, result) REXXC_TextLessSV(left, right, result)
#define REXXC_LessVS(left, right, result) REXXC_TextLessVS(left, right, result)
#define REXXC_LessSV_(left, right) REXXC_TextLessSV_(left, right)
#define REXXC_LessVS_(left, right) REXXC_TextLessVS_(left, right)
#define REXXC_StrictGreaterNV(left, right, result) REXXC_InlineStrictGreaterNV(left, right, result)
#define REXXC_StrictGreaterVN(left, right, result) REXXC_InlineStrictGreaterVN(left, right, result)
#define REXXC_StrictGreater(left, right, result) REXXC_InlineStrictGreater(left, right, result)
#define REXXC_StrictGreater_(left, right) REXXC_InlineStrictGreater_(left, right)
#define REXXC_StrictLessNV(left, right, result) REXXC_InlineStrictLessNV(left, right, result)
#define REXXC_StrictLessVN(left, right, result) REXXC_InlineStrictLessVN(left, right, result)
#define REXXC_StrictLess(left, right, result) REXXC_InlineStrictLess(left, right, result)
#define REXXC_StrictLess_(left, right) REXXC_InlineStrictLess_(left, right)
#define REXXC_NotLessNV(left, right, result) REXXC_InlineNotLessNV(left, right, result)
#define REXXC_NotLessVN(left, right, result) REXXC_InlineNotLessVN(left, right, result)
#define REXXC_NotLessNV_(left, right) REXXC_InlineNotLessNV_(left, right)
#define REXXC_NotLessVN_(left, right) REXXC_InlineNotLessVN_(left, right)
#define REXXC_NotLess(left, right, result) REXXC_TextNotLess(left, right, result)
#define REXXC_NotLess_(left, right) REXXC_TextNotLess_(left, right)
#define REXXC_NotLessSV(left, right, result) REXXC_TextNotLessSV(left, right, result)
#define REXXC_NotLessVS(left, right, result) REXXC_TextNotLessVS(left, right, result)
#define REXXC_NotLessSV_(left, right) REXXC_TextNotLessSV_(left, right)
#define REXXC_NotLessVS_(left, right) REXXC_TextNotLessVS_(left, right)
#define REXXC_StrictNotLessNV(left, right, result) REXXC_InlineStrictNotLessNV(left, right, result)
#define REXXC_StrictNotLessVN(left, right, result) REXXC_InlineStrictNotLessVN(left, right, result)
#define REXXC_StrictNotLess(left, right, result) REXXC_InlineStrictNotLess(left, right, result)
#define REXXC_StrictNotLess_(left, right) REXXC_InlineStrictNotLess_(left, right)
#define REXXC_NotGreaterNV(left, right, result) REXXC_InlineNotGreaterNV(left, right, result)
#define REXXC_NotGreaterVN(left, right, result) REXXC_InlineNotGreaterVN(left, right, result)
#define REXXC_NotGreaterNV_(left, right) REXXC_InlineNotGreaterNV_(left, right)
#define REXXC_NotGreaterVN_(left, right) REXXC_InlineNotGreaterVN_(left, right)
#define REXXC_NotGreater(left, right, result) REXXC_TextNotGreater(left, right, result)
#define REXXC_NotGreater_(left, right) REXXC_TextNotGreater_(left, right)
#define REXXC_NotGreaterSV(left, right, result) REXXC_TextNotGreaterSV(left, right, result)
#define REXXC_NotGreaterVS(left, right, result) REXXC_TextNotGreaterVS(left, right, result)
#define REXXC_NotGreaterSV_(left, right) REXXC_TextNotGreaterSV_(left, right)
#define REXXC_NotGreaterVS_(left, right) REXXC_TextNotGreaterVS_(left, right)
#define REXXC_StrictNotGreaterNV(left, right, result) REXXC_InlineStrictNotGreaterNV(left, right, result)
#define REXXC_StrictNotGreaterVN(left, right, result) REXXC_InlineStrictNotGreaterVN(left, right, result)
#define REXXC_StrictNotGreater(left, right, result) REXXC_InlineStrictNotGreater(left, right, result)
#define REXXC_StrictNotGreater_(left, right) REXXC_InlineStrictNotGreater_(left, right)
#define REXXC_AndNV(left, right, result) REXXC_InlineAndNV(left, right, result)
#define REXXC_AndVN(left, right, result) REXXC_InlineAndVN(left, right, result)
#define REXXC_And(left, right, result) REXXC_InlineAnd(left, right, result)
#define REXXC_And_(left, right) REXXC_InlineAnd_(left, right)
#define REXXC_OrNV(left, right, result) REXXC_InlineOrNV(left, right, result)
#define REXXC_OrVN(left, right, result) REXXC_InlineOrVN(left, right, result)
#define REXXC_Or(left, right, result) REXXC_InlineOr(left, right, result)
#define REXXC_Or_(left, right) REXXC_InlineOr_(left, right)
#define REXXC_XorNV(left, right, result) REXXC_InlineXorNV(left, right, result)
#define REXXC_XorVN(left, right, result) REXXC_InlineXorVN(left, right, result)
#define REXXC_Xor(left, right, result) REXXC_InlineXor(left, right, result)
#define REXXC_Xor_(left, right) REXXC_InlineXor_(left, right)
#define REXXC_SubtractNV(left, right, result) REXXC_InlineSubtractNV(left, right, result)
#define REXXC_SubtractVN(left, right, result) REXXC_InlineSubtractVN(left, right, result)
#define REXXC_Subtract(left, right, result) REXXC_InlineSubtract(left, right, result)
#define REXXC_Subtract_(left, right) REXXC_InlineSubtract_(left, right)
#define REXXC_AddNV(left, right, result) REXXC_InlineAddNV(left, right, result)
#define REXXC_AddVN(left, right, result) REXXC_InlineAddVN(left, right, result)
#define REXXC_Add(left, right, result) REXXC_InlineAdd(left, right, result)
#define REXXC_Add_(left, right) REXXC_InlineAdd_(left, right)
#define REXXC_MultiplyNV(left, right, result) REXXC_InlineMultiplyNV(left, right, result)
#define REXXC_MultiplyVN(left, right, result) REXXC_InlineMultiplyVN(left, right, result)
#define REXXC_Multiply(left, right, result) REXXC_InlineMultiply(left, right, result)
#define REXXC_Multiply_(left, right) REXXC_InlineMultiply_(left, right)
#define REXXC_DivideNV(left, right, result) REXXC_InlineDivideNV(left, right, result)
#define REXXC_DivideVN(left, right, result) REXXC_InlineDivideVN(left, right, result)
#define REXXC_Divide(left, right, result) REXXC_InlineDivide(left, right, result)
#define REXXC_Divide_(left, right) REXXC_InlineDivide_(left, right)
#define REXXC_IntegerDivideNV(left, right, result) REXXC_InlineIntegerDivideNV(left, right, result)
#define REXXC_IntegerDivideVN(left, right, result) REXXC_InlineIntegerDivideVN(left, right, result)
#define REXXC_IntegerDivide(left, right, result) REXXC_InlineIntegerDivide(left, right, result)
#define REXXC_IntegerDivide_(left, right) REXXC_InlineIntegerDivide_(left, right)
#define REXXC_RemainderNV(left, right, result) REXXC_InlineRemainderNV(left, right, result)
#define REXXC_RemainderVN(left, right, result) REXXC_InlineRemainderVN(left, right, result)
#define REXXC_Remainder(left, right, result) REXXC_InlineRemainder(left, right, result)
#define REXXC_Remainder_(left, right) REXXC_InlineRemainder_(left, right)
#define REXXC_PowerNV(left, right, result) REXXC_InlinePowerNV(left, right, result)
#define REXXC_PowerVN(left, right, result) REXXC_InlinePowerVN(left, right, result)
#define REXXC_Power(left, right, result) REXXC_InlinePower(left, right, result)
#define REXXC_Power_(left, right) REXXC_InlinePower_(left, right)
#define REXXC_Negate(operand, result) REXXC_InlineNegate(operand, result)
#define REXXC_Plus(operand, result) (REXXC_Plus)(operand, REXXC_CheckSlot(result))
#define REXXC_Not(operand, result) (REXXC_Not)(operand, REXXC_CheckSlot(result))
/* ---- Comparisons with a text that is no number ----
   A REXX number never starts with a letter, so a record whose only current view is a text that
   starts with one is no number, whatever the other operand is, and a comparison then orders the
   two texts with REXXC_OrderTexts: answered here without typing either operand. The strict comparisons
   go their own way. Each form falls back to the form it replaces. */
static inline bool REXXC_SureText(const SYMBOL_ENTRY *entry) {
    if (!entry->v.string_ok || entry->v.number_ok || entry->v.floating_ok || !REXXC_InScope(entry)) return false;
    if (entry->v.notnumber_ok) return true;
    unsigned first = (unsigned char)entry->v.string[0] | 0x20u;
    return first >= 'a' && first <= 'z';
}

/* The current text of a record, or null when it would have to be built. */
static inline const char *REXXC_CurrentText(const SYMBOL_ENTRY *entry) {
    return entry->v.string_ok && REXXC_InScope(entry) ? entry->v.string : NULL;
}

/* The length of a record's current text, measured only when the record does not know it. */
static inline size_t REXXC_CurrentLength(const SYMBOL_ENTRY *entry) {
    return entry->v.capacity != 0 ? entry->v.length : strlen(entry->v.string);
}

/* The plain order of a literal (which holds no '00'x) and a record's current text, and of two
   records' current texts: over the records' lengths, so that a text holding '00'x compares whole. */
static inline int REXXC_OrderToText(const char *literal, const SYMBOL_ENTRY *entry) {
    return REXXC_OrderTexts(literal, strlen(literal), entry->v.string, REXXC_CurrentLength(entry));
}
static inline int REXXC_TextOrder(const SYMBOL_ENTRY *left, const char *leftText, const SYMBOL_ENTRY *right,
                                  const char *rightText) {
    return REXXC_OrderTexts(leftText, REXXC_CurrentLength(left), rightText, REXXC_CurrentLength(right));
}

/* Whether the relation holds between two operands that compare in this order (negative, 0,
   positive). */
static inline int REXXC_Relation(RexxOperation relation, int order) {
    switch (relation) {
        case REXXC_OP_EQUAL: return order == 0;
        case REXXC_OP_NOT_EQUAL: return order != 0;
        case REXXC_OP_GREATER: return order > 0;
        case REXXC_OP_NOT_GREATER: return order <= 0;
        case REXXC_OP_LESS: return order < 0;
        case REXXC_OP_NOT_LESS: return order >= 0;
        default: return order == 0; /* no comparison uses the other operations */
    }
}

/* Whether two records compare as texts here; their texts are stored through the pointers. */
static inline bool REXXC_TextPair(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, const char **leftText, const char **rightText) {
    *leftText = REXXC_CurrentText(left);
    *rightText = REXXC_CurrentText(right);
    return *leftText != NULL && *rightText != NULL && (REXXC_SureText(left) || REXXC_SureText(right));
}

/* = and \= with the empty literal, which is no number: the two compare as texts, so a record whose
   current text is empty equals it, one whose text begins with a character that is no white space
   differs, and so does an integer view (whose text is its digits). The order (0 equal, 1
   differs), or -1 when only the full comparison can tell. */
static inline int REXXC_OrderToEmpty(RexxOperation relation, const char *literal, const SYMBOL_ENTRY *entry) {
    if (literal[0] != '\0' || (relation != REXXC_OP_EQUAL && relation != REXXC_OP_NOT_EQUAL)) return -1;
    if (REXXC_HasInteger(entry)) return 1;
    const char *text = REXXC_CurrentText(entry);
    if (text == NULL) return -1;
    unsigned char first = (unsigned char)text[0];
    if (first == '\0') return REXXC_CurrentLength(entry) == 0 ? 0 : 1; /* '00'x is no blank */
    return first > ' ' ? 1 : -1;
}

static inline SYMBOL_ENTRY *REXXC_TextResult(RexxOperation relation, int order, SYMBOL_ENTRY *result) {
    result->scopeLevel = -1;
    return REXXC_NumberResult(result, (int16_t)REXXC_Relation(relation, order));
}

#define REXXC_DEFINE_TEXT_FORMS(name, relation)                                                                        \
    static inline SYMBOL_ENTRY *REXXC_Text##name##SV(const char *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {    \
        int empty = REXXC_OrderToEmpty(relation, left, right);                                                         \
        if (empty >= 0 && REXXC_IsSlot(result)) return REXXC_TextResult(relation, empty, result);                      \
        if (REXXC_SureText(right) && REXXC_IsSlot(result))                                                             \
            return REXXC_TextResult(relation, REXXC_OrderToText(left, right), result);                                 \
        return (REXXC_##name##SV)(left, right, result);                                                                \
    }                                                                                                                  \
    static inline SYMBOL_ENTRY *REXXC_Text##name##VS(SYMBOL_ENTRY *left, const char *right, SYMBOL_ENTRY *result) {    \
        int empty = REXXC_OrderToEmpty(relation, right, left);                                                         \
        if (empty >= 0 && REXXC_IsSlot(result)) return REXXC_TextResult(relation, empty, result);                      \
        if (REXXC_SureText(left) && REXXC_IsSlot(result))                                                              \
            return REXXC_TextResult(relation, -REXXC_OrderToText(right, left), result);                                 \
        return (REXXC_##name##VS)(left, right, result);                                                                \
    }                                                                                                                  \
    static inline SYMBOL_ENTRY *REXXC_Text##name(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right, SYMBOL_ENTRY *result) {      \
        const char *leftText, *rightText;                                                                              \
        if (REXXC_TextPair(left, right, &leftText, &rightText) && REXXC_IsSlot(result))                                \
            return REXXC_TextResult(relation, REXXC_TextOrder(left, leftText, right, rightText), result);                                   \
        return REXXC_Inline##name(left, right, result);                                                                \
    }                                                                                                                  \
    static inline int REXXC_Text##name##SV_(const char *left, SYMBOL_ENTRY *right) {                                   \
        int empty = REXXC_OrderToEmpty(relation, left, right);                                                         \
        if (empty >= 0) return REXXC_Relation(relation, empty);                                                        \
        if (REXXC_SureText(right)) return REXXC_Relation(relation, REXXC_OrderToText(left, right));                \
        return (REXXC_##name##SV_)(left, right);                                                                       \
    }                                                                                                                  \
    static inline int REXXC_Text##name##VS_(SYMBOL_ENTRY *left, const char *right) {                                   \
        int empty = REXXC_OrderToEmpty(relation, right, left);                                                         \
        if (empty >= 0) return REXXC_Relation(relation, empty);                                                        \
        if (REXXC_SureText(left)) return REXXC_Relation(relation, -REXXC_OrderToText(right, left));                 \
        return (REXXC_##name##VS_)(left, right);                                                                       \
    }                                                                                                                  \
    static inline int REXXC_Text##name##_(SYMBOL_ENTRY *left, SYMBOL_ENTRY *right) {                                   \
        const char *leftText, *rightText;                                                                              \
        if (REXXC_TextPair(left, right, &leftText, &rightText)) return REXXC_Relation(relation, REXXC_TextOrder(left, leftText, right, rightText)); \
        return REXXC_Inline##name##_(left, right);                                                                     \
    }
REXXC_DEFINE_TEXT_FORMS(Equal, REXXC_OP_EQUAL)
REXXC_DEFINE_TEXT_FORMS(NotEqual, REXXC_OP_NOT_EQUAL)
REXXC_DEFINE_TEXT_FORMS(Greater, REXXC_OP_GREATER)
REXXC_DEFINE_TEXT_FORMS(NotGreater, REXXC_OP_NOT_GREATER)
REXXC_DEFINE_TEXT_FORMS(Less, REXXC_OP_LESS)
REXXC_DEFINE_TEXT_FORMS(NotLess, REXXC_OP_NOT_LESS)
#undef REXXC_DEFINE_TEXT_FORMS

/* ---- Conditions on a value and a C integer ----
   The truth forms of a comparison with an integer literal, answered at once when the value's
   integer view is current; the strict comparisons go their own way. */
#define REXXC_DEFINE_TRUTH_FORMS(name, relation)                                                    \
    static inline int REXXC_Inline##name##NV_(long left, SYMBOL_ENTRY *right) {                     \
        if (REXXC_WithinPrecision(left) && REXXC_HasInteger(right))                                 \
            return REXXC_Relation(relation, (left > right->v.number) - (left < right->v.number));   \
        return (REXXC_##name##NV_)(left, right);                                                    \
    }                                                                                               \
    static inline int REXXC_Inline##name##VN_(SYMBOL_ENTRY *left, long right) {                     \
        if (REXXC_WithinPrecision(right) && REXXC_HasInteger(left))                                 \
            return REXXC_Relation(relation, (left->v.number > right) - (left->v.number < right));   \
        return (REXXC_##name##VN_)(left, right);                                                    \
    }
REXXC_DEFINE_TRUTH_FORMS(Equal, REXXC_OP_EQUAL)
REXXC_DEFINE_TRUTH_FORMS(NotEqual, REXXC_OP_NOT_EQUAL)
REXXC_DEFINE_TRUTH_FORMS(Greater, REXXC_OP_GREATER)
REXXC_DEFINE_TRUTH_FORMS(NotGreater, REXXC_OP_NOT_GREATER)
REXXC_DEFINE_TRUTH_FORMS(Less, REXXC_OP_LESS)
REXXC_DEFINE_TRUTH_FORMS(NotLess, REXXC_OP_NOT_LESS)
#undef REXXC_DEFINE_TRUTH_FORMS

/* ---- Typed variables in generated programs ----
   Whole numbers below 10^9 (the default precision) are exact C integers and print as their
   digits; a program with a NUMERIC statement keeps no variable in C. */
#define REXXC_WHOLE_LIMIT 1000000000LL
static inline bool REXXC_FitsWhole(long long number) { return number > -REXXC_WHOLE_LIMIT && number < REXXC_WHOLE_LIMIT; }

/* The number of a record that holds a whole number below the limit, stored through whole. */
static inline bool REXXC_LoadWhole(SYMBOL_ENTRY *record, long long *whole) {
    int64_t number;
    if (!REXXC_WholeValue(record, &number) || !REXXC_FitsWhole(number)) return false;
    *whole = number;
    return true;
}

/* The shadow holds the variable's number, taken from the record (state 2) when the state is 0
   and the record holds a whole number; false when it does not. */
#define REXXC_TYPED_READY(variable, whole, state) ((state) || ((state) = REXXC_LoadWhole(&(variable), &(whole)) ? 2 : 0))

/* A shadow's number written into a record of the current depth: the integer view alone, as the
   library's REXXC_SetWhole gives it; a record of another depth goes to the library, which steps
   its contents to this one. */
static inline void REXXC_InlineSetWhole(SYMBOL_ENTRY *variable, long long whole) {
    if (variable->scopeLevel != scope) {
        (REXXC_SetWhole)(variable, whole);
        return;
    }
    REXXC_NumberResult(variable, whole);
}

#define REXXC_SetWhole(variable, whole) REXXC_InlineSetWhole(variable, whole)

/* A typed variable's state: 0 while its record alone holds the value, 1 while its shadow alone
   does (the record may be stale), 2 while the shadow holds the number the record holds (it took
   it from the record). Only state 1 is ever written back: a record that PARSE or an argument set
   may hold the number in another form (" 12", "012", "1E1"), which stays as it was given. */
static inline void REXXC_WriteShadow(SYMBOL_ENTRY *variable, long long whole, int state) {
    if (state == 1) REXXC_SetWhole(variable, whole);
}

/* The variable's record, written from the shadow first when only the shadow holds the value. (The
   state is taken by value, and the record is written at every read in state 1: passing the
   state's address, to mark the record written, made the C compiler's code for a tight loop over
   typed variables a tenth longer, more than the writes it saves.) */
static inline SYMBOL_ENTRY *REXXC_Current(SYMBOL_ENTRY *variable, int state, long long whole) {
    REXXC_WriteShadow(variable, whole, state);
    return variable;
}

/* The element of a one-part tail whose variable is typed: by its number in the stem's number
   index when the shadow holds it, else by the tail's record through the library's
   REXXC_EvalCompound and REXXC_SetCompound (kept out of line, so that these stay small enough
   to be compiled into the program). */
static inline RexxStemElement *REXXC_IndexedElement(const RexxStemType *stem, long long number) {
    const RexxStemNumbers *numbers = stem->numbers;
    if (numbers == NULL || numbers->level != scope || number < 0 || (unsigned long long)number >= numbers->size) return NULL;
    return &numbers->elements[number];
}

static inline SYMBOL_ENTRY *REXXC_EvalElement(RexxStemType *stem, int shadowed, long long number, SYMBOL_ENTRY **tail) {
    if (shadowed != 1) return (REXXC_EvalCompound)(stem, tail);
    SYMBOL_ENTRY *value = REXXC_ElementValue(stem, REXXC_IndexedElement(stem, number));
    return value != NULL ? value : REXXC_EvalNumbered(stem, number);
}

static inline void REXXC_SetElement(RexxStemType *stem, SYMBOL_ENTRY *value, int shadowed, long long number, SYMBOL_ENTRY **tail) {
    if (shadowed != 1) {
        (REXXC_SetCompound)(stem, value, tail);
        return;
    }
    if (!REXXC_SetElementValue(stem, REXXC_IndexedElement(stem, number), value)) REXXC_SetNumbered(stem, value, number);
}
#endif

#ifdef __cplusplus
}
#endif

#endif
