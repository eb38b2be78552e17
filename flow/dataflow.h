// Reaching definitions: the definitions that reach the entry and the exit of every block.
#pragma once

// Solves in(B) = union of out(P) over the predecessors P of B and
// out(B) = gen(B) ∪ (in(B) minus kill(B)) for every block of the pass.
void SolveDataFlow();
