// One pass's flow analysis: the program scan, the blocks built on it, and their release.
#include "flow/flow.h"

#include "model/program_scan.h"
#include "optimize/peep.h"

nnode *BuildBasicBlocks(nnode *root, int firstPass, bool flowGraph) {
    root = ScanProgram(root, firstPass);
    if (flowGraph) {
        // One block for each number the scan gave; numNodes bounds the node indexes in them.
        for (int b = 1; b <= programScan.currentBlock; ++b) AddNewBlock(parseTree.numNodes);
        PushBlock(0);
        buildBlocks(root);
        TweakGenSets();
        MakeKillSets();
    }
    optimizer.forCount = 0;
    return root;
}

void FreeBlocks() {
    FreeAllBasicBlocks();
    EndProgramScan();
}
