// Reaching definitions: the definitions that reach the entry and the exit of every block.
#include "flow/dataflow.h"

#include "flow/blocks.h"
#include "values/fatal.h"

// Sweeps over the blocks in table order until no out set changes. Every in set of a sweep is
// built from the out sets of the previous one; out sets only grow, so the sweeps end.
void SolveDataFlow() {
    if (blockIndex == 0) return;
    for (int b = 1; b <= blockIndex; ++b) AssignSet(blockRecord(b)->out, blockRecord(b)->gen);
    BitSet *next = NewSet(blockRecord(1)->out->size);
    if (next == nullptr) REXXC_FatalError(1, REXXC_ERR_OUT_OF_MEMORY, "flow analysis sets");
    bool changed;
    do {
        changed = false;
        for (int b = 1; b <= blockIndex; ++b) EmptySet(blockRecord(b)->in);
        for (int b = 1; b <= blockIndex; ++b) {
            const BasicBlock *block = blockRecord(b);
            for (int s : block->successors) UnionSets(blockRecord(s)->in, block->out, blockRecord(s)->in);
        }
        for (int b = 1; b <= blockIndex; ++b) {
            BasicBlock *block = blockRecord(b);
            DifferenceSets(block->in, block->kill, next);
            UnionSets(next, block->gen, next);
            if (!EqualSets(next, block->out)) {
                AssignSet(block->out, next);
                changed = true;
            }
        }
    } while (changed);
    DeleteSet(next);
}
