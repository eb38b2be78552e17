// Reaching definitions: the definitions that reach the entry and the exit of every block.
#include "flow/dataflow.h"

#include <cstddef>
#include <deque>
#include <vector>

#include "flow/blocks.h"

// Starts from what every block makes of nothing and recomputes a block whenever the out map of
// one of its predecessors has grown, until nothing changes. Out maps only grow and are bounded,
// so this ends, at the same least solution that repeated sweeps over all blocks reach; but each
// block is revisited only when something new arrives, instead of once per sweep for as many
// sweeps as the longest path has blocks.
void SolveDataFlow() {
    if (flow.blockIndex == 0) return;
    std::deque<int> pending;
    std::vector<char> queued(static_cast<size_t>(flow.blockIndex) + 1, 1);
    for (int b = 1; b <= flow.blockIndex; ++b) {
        BasicBlock *block = blockRecord(b);
        block->in = nullptr;
        block->out = blockExit(*block, nullptr);
        pending.push_back(b);
    }
    while (!pending.empty()) {
        int b = pending.front();
        pending.pop_front();
        queued[b] = 0;
        BasicBlock *block = blockRecord(b);
        DefinitionMap in = nullptr;
        for (int p : block->predecessors) in = flow.flowMaps.unite(in, blockRecord(p)->out);
        block->in = in;
        DefinitionMap next = blockExit(*block, in);
        if (sameMaps(next, block->out)) continue;
        block->out = next;
        for (int s : block->successors)
            if (!queued[s]) {
                queued[s] = 1;
                pending.push_back(s);
            }
    }
}
