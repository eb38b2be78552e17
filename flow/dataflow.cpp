// Reaching definitions: the definitions that reach the entry and the exit of every block.
#include "flow/dataflow.h"

#include <deque>
#include <memory>
#include <vector>

#include "flow/blocks.h"
#include "values/fatal.h"

// Starts from out = gen and recomputes a block whenever the out set of one of its predecessors
// has grown, until nothing changes. Out sets only grow and are bounded, so this ends, at the
// same least solution that repeated sweeps over all blocks reach; but each block is revisited
// only when something new arrives, instead of once per sweep for as many sweeps as the longest
// path has blocks.
void SolveDataFlow() {
    if (blockIndex == 0) return;
    std::unique_ptr<BitSet> next(NewSet(blockRecord(1)->out->size));
    if (next == nullptr) REXXC_FatalError(1, REXXC_ERR_OUT_OF_MEMORY, "flow analysis sets");
    std::deque<int> pending;
    std::vector<char> queued(static_cast<size_t>(blockIndex) + 1, 1);
    for (int b = 1; b <= blockIndex; ++b) {
        AssignSet(blockRecord(b)->out, blockRecord(b)->gen);
        pending.push_back(b);
    }
    while (!pending.empty()) {
        int b = pending.front();
        pending.pop_front();
        queued[b] = 0;
        BasicBlock *block = blockRecord(b);
        EmptySet(block->in);
        for (int p : block->predecessors) UnionSets(block->in, blockRecord(p)->out, block->in);
        DifferenceSets(block->in, block->kill, next.get());
        UnionSets(next.get(), block->gen, next.get());
        if (EqualSets(next.get(), block->out)) continue;
        AssignSet(block->out, next.get());
        for (int s : block->successors)
            if (!queued[s]) {
                queued[s] = 1;
                pending.push_back(s);
            }
    }
}
