/* Condition traps: SIGNAL ON and CALL ON, the conditions that raise them, and CONDITION(). The
   settings belong to the routine that made them: each call of a program that sets traps enters
   a frame that keeps its caller's settings, which the routine's end gives back. */
#define _DEFAULT_SOURCE /* strdup */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/builtin_call.h"
#include "runtime/internal.h"

static const char *const conditionNames[REXXC_CONDITION_COUNT] = {
    [REXXC_CONDITION_ERROR] = "ERROR",       [REXXC_CONDITION_FAILURE] = "FAILURE",
    [REXXC_CONDITION_HALT] = "HALT",         [REXXC_CONDITION_NOVALUE] = "NOVALUE",
    [REXXC_CONDITION_NOTREADY] = "NOTREADY", [REXXC_CONDITION_SYNTAX] = "SYNTAX",
    [REXXC_CONDITION_LOSTDIGITS] = "LOSTDIGITS"};

/* The settings in force, the innermost frame, the records of SIGL and RC (null when the program
   reads neither), and what CONDITION() tells of the condition trapped last. */
static struct {
    RexxTrapSetting traps[REXXC_CONDITION_COUNT];
    RexxTrapFrame *top;
    SYMBOL_ENTRY *sigl, *rc;
    int trapped;  /* the condition, or -1 before the first */
    int mode;     /* REXXC_TRAP_SIGNAL or REXXC_TRAP_CALL */
    char *description;
    char *pendingNotReady; /* the stream of a NOTREADY whose CALL trap waits for the clause's end */
    int pendingLine;
} conditions = {.trapped = -1};

/* The interrupt handler reads whether HALT is trapped from haltTrapped, which follows every
   change of the trap's setting. */
static void followHaltTrap(void) { haltTrapped = conditions.traps[REXXC_CONDITION_HALT].mode != REXXC_TRAP_OFF; }

void REXXC_TrapRecords(SYMBOL_ENTRY *sigl, SYMBOL_ENTRY *rc) {
    conditions.sigl = sigl;
    conditions.rc = rc;
}

void REXXC_EnterTraps(RexxTrapFrame *frame) {
    memcpy(frame->saved, conditions.traps, sizeof conditions.traps);
    frame->slots = j;
    frame->buffers = k;
    frame->trapped = conditions.trapped;
    frame->trappedMode = conditions.mode;
    frame->description = conditions.description;
    conditions.description = conditions.description != NULL ? strdup(conditions.description) : NULL;
    frame->outer = conditions.top;
    conditions.top = frame;
}

void REXXC_LeaveTraps(RexxTrapFrame *frame) {
    memcpy(conditions.traps, frame->saved, sizeof conditions.traps);
    followHaltTrap();
    conditions.trapped = frame->trapped;
    conditions.mode = frame->trappedMode;
    free(conditions.description);
    conditions.description = (char *)frame->description;
    conditions.top = frame->outer;
}

static void raiseSyntax(int error, const char *description);

void REXXC_TrapOn(int condition, int mode, int label) {
    conditions.traps[condition] = (RexxTrapSetting){mode, label, false};
    followHaltTrap();
    if (condition == REXXC_CONDITION_SYNTAX) syntaxTrap = raiseSyntax;
}

void REXXC_TrapOff(int condition) {
    conditions.traps[condition] = (RexxTrapSetting){REXXC_TRAP_OFF, 0, false};
    followHaltTrap();
}

static void setWhole(SYMBOL_ENTRY *record, long whole) {
    char text[24];
    snprintf(text, sizeof text, "%ld", whole);
    setString(record, text);
}

/* Raises the condition: a SIGNAL trap goes on at its label in the routine that runs, whose
   loops end there; a CALL trap calls its label as a routine, during which the trap is delayed.
   SIGL takes the line of the clause that raised it and, with setsRc, RC takes rc. Returns
   false when the condition is not trapped. */
static bool raiseCondition(int condition, bool setsRc, long rc, const char *description) {
    RexxTrapSetting *trap = &conditions.traps[condition];
    if (trap->mode == REXXC_TRAP_OFF || trap->delayed || conditions.top == NULL) return false;
    /* What CONDITION() told before, which a CALL handler's return brings back. */
    int trappedBefore = conditions.trapped, modeBefore = conditions.mode;
    char *descriptionBefore = conditions.description;
    conditions.description = NULL;
    conditions.trapped = condition;
    conditions.mode = trap->mode;
    conditions.description = strdup(description != NULL ? description : "");
    if (conditions.description == NULL) runtimeFailure(NO_MEMORY);
    if (conditions.sigl != NULL) setWhole(conditions.sigl, REXXC_line);
    if (setsRc && conditions.rc != NULL) setWhole(conditions.rc, rc);
    int label = trap->label;
    if (trap->mode == REXXC_TRAP_SIGNAL) {
        free(descriptionBefore);
        *trap = (RexxTrapSetting){REXXC_TRAP_OFF, 0, false};
        followHaltTrap();
        RexxTrapFrame *frame = conditions.top;
        frame->label = label;
        j = frame->slots;
        k = frame->buffers;
        longjmp(frame->jump, 1);
    }
    int line = REXXC_line;
    trap->delayed = true;
    REXXC_Function(label, NULL, NULL);
    conditions.traps[condition].delayed = false;
    REXXC_line = line;
    free(conditions.description);
    conditions.trapped = trappedBefore;
    conditions.mode = modeBefore;
    conditions.description = descriptionBefore;
    return true;
}

static void raiseSyntax(int error, const char *description) {
    if (conditions.traps[REXXC_CONDITION_SYNTAX].mode == REXXC_TRAP_SIGNAL)
        raiseCondition(REXXC_CONDITION_SYNTAX, true, error, description);
}

/* A record without a value shows its own name, which the condition describes. */
SYMBOL_ENTRY *REXXC_CheckedValue(SYMBOL_ENTRY *variable) {
    if (!REXXC_HoldsValue(variable)) raiseCondition(REXXC_CONDITION_NOVALUE, false, 0, getString(variable));
    return variable;
}

/* The value read of an element without one is its own name, marked as a variable's is. */
SYMBOL_ENTRY *REXXC_CheckedElement(SYMBOL_ENTRY *element) {
    if (element->v.hash_ok) raiseCondition(REXXC_CONDITION_NOVALUE, false, 0, getString(element));
    return element;
}

/* A SIGNAL trap goes on at once; a CALL trap's routine waits for the end of the clause, which
   takes it as it takes an interrupt (REXXC_halting 2 tells it from one). A clause that fails more
   than once calls the routine once, for its last failure. */
bool raiseNotReady(const char *stream) {
    const RexxTrapSetting *trap = &conditions.traps[REXXC_CONDITION_NOTREADY];
    if (trap->mode != REXXC_TRAP_CALL) return raiseCondition(REXXC_CONDITION_NOTREADY, false, 0, stream);
    if (trap->delayed || conditions.top == NULL) return false;
    free(conditions.pendingNotReady);
    conditions.pendingNotReady = strdup(stream);
    if (conditions.pendingNotReady == NULL) runtimeFailure(NO_MEMORY);
    conditions.pendingLine = REXXC_line;
    if (!REXXC_halting) REXXC_halting = 2;
    return true;
}

static void takePendingNotReady(void) {
    char *stream = conditions.pendingNotReady;
    conditions.pendingNotReady = NULL;
    int line = REXXC_line;
    REXXC_line = conditions.pendingLine;
    raiseCondition(REXXC_CONDITION_NOTREADY, false, 0, stream);
    REXXC_line = line;
    free(stream);
}

void REXXC_Halt(void) {
    if (conditions.pendingNotReady != NULL) {
        if (REXXC_halting == 2) REXXC_halting = 0;
        takePendingNotReady();
        if (!REXXC_halting) return;
    }
    if (REXXC_halting == 2) {
        REXXC_halting = 0;
        return;
    }
    if (conditions.traps[REXXC_CONDITION_HALT].delayed) return;
    REXXC_halting = 0;
    if (!raiseCondition(REXXC_CONDITION_HALT, false, 0, "SIGINT")) reportInterrupt();
}

/* The end of a command with its status: RC takes its exit code, which may raise a condition. */
static void commandEnded(SYMBOL_ENTRY *rc, int status, const char *command) {
    if (rc != NULL) REXXC_SetRc(rc, status);
    int code = commandExitCode(status);
    if (code == 0) return;
    /* A command that no shell could run fails. */
    int condition = code < 0 ? REXXC_CONDITION_FAILURE : REXXC_CONDITION_ERROR;
    if (!raiseCondition(condition, true, code, command) && condition == REXXC_CONDITION_FAILURE)
        raiseCondition(REXXC_CONDITION_ERROR, true, code, command);
}

void REXXC_Command(SYMBOL_ENTRY *rc, const char *command) { commandEnded(rc, REXXC_System(command), command); }

void REXXC_TrappedAddressCommand(SYMBOL_ENTRY *rc, const char *environment, const char *command,
                                 const RexxRedirection *redirections, int count) {
    commandEnded(rc, REXXC_AddressCommand(environment, command, redirections, count), command);
}

/* CONDITION([option]): of the condition trapped last, C its name, D its description, I the
   instruction that trapped it (the default), S the state of its trap now; all empty before. */
void builtinCONDITION(const BuiltinCall *call) {
    char option = optionArgument(call, 1, "CDIS", 'I');
    if (conditions.trapped < 0) {
        resultString(call, "");
        return;
    }
    const RexxTrapSetting *trap = &conditions.traps[conditions.trapped];
    switch (option) {
        case 'C': resultString(call, conditionNames[conditions.trapped]); break;
        case 'D': resultString(call, conditions.description != NULL ? conditions.description : ""); break;
        case 'S': resultString(call, trap->delayed ? "DELAY" : trap->mode == REXXC_TRAP_OFF ? "OFF" : "ON"); break;
        default: resultString(call, conditions.mode == REXXC_TRAP_SIGNAL ? "SIGNAL" : "CALL"); break;
    }
}

/* The entry generated programs call (see builtin_call.h). */
REXXC_BUILTIN_ENTRY_POINT(CONDITION)
