// Reaching definitions: the definitions that reach the entry and the exit of every block.
#include "flow/dataflow.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <vector>

#include "flow/blocks.h"

namespace {

// The blocks in reverse postorder of a depth-first walk from block 1, then of walks from the
// lowest numbered block not yet reached: every block comes before its successors but along back
// edges, so changes flow forward in one sweep and loop only around the program's cycles. The walk
// takes a block's successors from the last edge made to the first. A loop's head links its body
// before its exit, so the rest of the program is walked first and ordered after the loop's body:
// a loop settles before what follows it is visited. Taken the other way round, the blocks after
// a loop would come before its body and be revisited each time the loop's values grew, once per
// loop of the program.
std::vector<int> reversePostorder() {
    std::vector<int> order;
    std::vector<char> seen(static_cast<size_t>(flow.blockIndex) + 1, 0);
    std::vector<std::pair<int, size_t>> path;  // block, and its next successor to walk
    for (int root = 1; root <= flow.blockIndex; ++root) {
        if (seen[root]) continue;
        seen[root] = 1;
        path.push_back({root, 0});
        while (!path.empty()) {
            auto &[b, next] = path.back();
            const std::vector<int> &successors = blockRecord(b)->successors;
            if (next == successors.size()) {
                order.push_back(b);
                path.pop_back();
                continue;
            }
            int s = successors[successors.size() - 1 - next++];
            if (seen[s]) continue;
            seen[s] = 1;
            path.push_back({s, 0});
        }
    }
    std::reverse(order.begin(), order.end());
    return order;
}

}  // namespace

// Starts from what every block makes of nothing and recomputes a block whenever its in map has
// grown, until nothing changes. Out maps only grow, so a block's in map, the union of its
// predecessors' out maps, can take in each new out map of a predecessor as it comes instead of
// uniting all predecessors again: a block that many calls enter, or that a RETURN leaves for many
// callers, costs one union per change that reaches it rather than its number of edges. The
// pending block that comes first in reverse postorder is taken next, so that a block waits for
// what its predecessors have still to give it, and a program without loops is solved in one
// sweep. This ends at the same least solution that repeated sweeps over all blocks reach.
void SolveDataFlow() {
    if (flow.blockIndex == 0) return;
    std::vector<int> order = reversePostorder();
    std::vector<int> rank(static_cast<size_t>(flow.blockIndex) + 1, 0);
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<int>(i);
    std::priority_queue<int, std::vector<int>, std::greater<int>> pending;  // ranks
    std::vector<char> queued(static_cast<size_t>(flow.blockIndex) + 1, 0);
    auto reach = [&](int b, DefinitionMap out) {
        BasicBlock *block = blockRecord(b);
        DefinitionMap in = flow.flowMaps.unite(block->in, blockEntry(*block, out));
        if (in == block->in || sameMaps(in, block->in)) return;
        block->in = in;
        if (!queued[b]) {
            queued[b] = 1;
            pending.push(rank[b]);
        }
    };
    for (int b = 1; b <= flow.blockIndex; ++b) {
        BasicBlock *block = blockRecord(b);
        block->in = nullptr;
        block->out = nullptr;
        queued[b] = 1;
        pending.push(rank[b]);
    }
    while (!pending.empty()) {
        int b = order[pending.top()];
        pending.pop();
        queued[b] = 0;
        BasicBlock *block = blockRecord(b);
        DefinitionMap next = blockExit(*block, block->in);
        if (block->out != nullptr && sameMaps(next, block->out)) continue;
        block->out = next;
        for (int s : block->successors) reach(s, next);
    }
}
