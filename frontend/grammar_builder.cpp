// Parse table builder: reads the grammar data and writes the LALR(1) tables of the parser and a
// listing of the grammar's states, at build time.
//
//   grammar_builder TABLES.cpp LISTING
//
// The automaton is the LR(0) collection of item sets; the look-ahead sets of its items come from
// propagating LR(1) look-aheads through the collection until nothing changes. Shift-reduce
// conflicts are settled by the precedences, then by the listed shift preferences; any other
// conflict stops the build with a message naming the state, the token and the productions.
#include <algorithm>
#include <bitset>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/grammar.h"
#include "frontend/parse_tables.h"

namespace {

constexpr int TERMINALS = PARSE_TERMINAL_COUNT;
using Terminals = std::bitset<TERMINALS>;

[[noreturn]] void fail(const std::string &message) {
    std::fprintf(stderr, "grammar_builder: %s\n", message.c_str());
    std::exit(1);
}

struct Production {
    int lhs;
    std::vector<int> rhs;
    int precedence = -1;  // level in precedenceLevels, -1 for none
    std::string text;
};

struct Item {
    int production, dot;
    auto operator<=>(const Item &) const = default;
};

struct State {
    std::vector<Item> kernel;
    std::vector<Terminals> lookaheads;  // one per kernel item
    std::map<int, int> transitions;     // symbol to state
};

struct Precedence {
    int level = -1;
    Associativity associativity = Associativity::NONE;
};

struct Grammar {
    std::vector<std::string> names;  // terminals first, then the nonterminals
    std::map<std::string, int> symbols;
    std::map<std::string, Precedence> precedence;
    std::vector<Production> productions;
    std::vector<Terminals> first;  // per nonterminal
    std::vector<bool> nullable;

    bool terminal(int symbol) const { return symbol < TERMINALS; }
    int nonterminalCount() const { return static_cast<int>(names.size()) - TERMINALS; }
};

std::vector<std::string> words(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

void readPrecedences(Grammar &g) {
    for (int level = 0; level < precedenceLevelCount; ++level)
        for (const std::string &name : words(precedenceLevels[level].names))
            g.precedence[name] = {level, precedenceLevels[level].associativity};
}

void readSymbols(Grammar &g) {
    g.names.push_back("$end");
    for (int code = error; code <= LAST_OPERATOR_CODE; ++code) g.names.push_back(operatorName(code));
    g.names.push_back("$accept");
    for (int r = 0; r < grammarRuleCount; ++r) {
        std::vector<std::string> w = words(grammarRules[r].production);
        if (w.size() < 2 || w[1] != ":") fail(std::string("malformed production: ") + grammarRules[r].production);
        if (std::find(g.names.begin(), g.names.end(), w[0]) == g.names.end()) g.names.push_back(w[0]);
    }
    for (size_t i = 0; i < g.names.size(); ++i) g.symbols[g.names[i]] = static_cast<int>(i);
}

int symbolNamed(const Grammar &g, const std::string &name, const std::string &production) {
    auto found = g.symbols.find(name);
    if (found == g.symbols.end()) fail("unknown symbol " + name + " in: " + production);
    return found->second;
}

Production readProduction(const Grammar &g, const std::string &text) {
    std::vector<std::string> w = words(text);
    Production p{symbolNamed(g, w[0], text), {}, -1, text};
    size_t end = w.size();
    if (end >= 2 && w[end - 2] == "%prec") {
        auto named = g.precedence.find(w[end - 1]);
        if (named == g.precedence.end()) fail("unknown precedence in: " + text);
        p.precedence = named->second.level;
        end -= 2;
    }
    for (size_t i = 2; i < end; ++i) {
        int symbol = symbolNamed(g, w[i], text);
        p.rhs.push_back(symbol);
        // Without %prec a production binds like its last token.
        if (end == w.size() && g.terminal(symbol)) {
            auto named = g.precedence.find(w[i]);
            p.precedence = named == g.precedence.end() ? -1 : named->second.level;
        }
    }
    return p;
}

void readProductions(Grammar &g) {
    std::string start = words(grammarRules[0].production)[0];
    g.productions.push_back(readProduction(g, "$accept : " + start + " $end"));
    for (int r = 0; r < grammarRuleCount; ++r) g.productions.push_back(readProduction(g, grammarRules[r].production));
    for (int n = TERMINALS + 1; n < static_cast<int>(g.names.size()); ++n) {
        bool defined = std::any_of(g.productions.begin(), g.productions.end(), [n](const Production &p) { return p.lhs == n; });
        if (!defined) fail("no production for " + g.names[n]);
    }
}

// FIRST of a sequence of symbols followed by the given look-aheads.
Terminals firstOf(const Grammar &g, const std::vector<int> &symbols, size_t from, const Terminals &after) {
    Terminals result;
    for (size_t i = from; i < symbols.size(); ++i) {
        int s = symbols[i];
        if (g.terminal(s)) {
            result.set(s);
            return result;
        }
        result |= g.first[s - TERMINALS];
        if (!g.nullable[s - TERMINALS]) return result;
    }
    return result | after;
}

void computeFirstSets(Grammar &g) {
    g.first.assign(g.nonterminalCount(), {});
    g.nullable.assign(g.nonterminalCount(), false);
    for (bool changed = true; changed;) {
        changed = false;
        for (const Production &p : g.productions) {
            int lhs = p.lhs - TERMINALS;
            bool allNullable = true;
            Terminals add;
            for (int s : p.rhs) {
                if (g.terminal(s)) {
                    add.set(s);
                    allNullable = false;
                    break;
                }
                add |= g.first[s - TERMINALS];
                if (!g.nullable[s - TERMINALS]) {
                    allNullable = false;
                    break;
                }
            }
            if ((g.first[lhs] | add) != g.first[lhs]) {
                g.first[lhs] |= add;
                changed = true;
            }
            if (allNullable && !g.nullable[lhs]) changed = g.nullable[lhs] = true;
        }
    }
}

// ---- the LR(0) collection and its look-aheads --------------------------------------------------

struct Closure {
    std::vector<Item> items;
    std::vector<Terminals> lookaheads;
};

int nextSymbol(const Grammar &g, Item item) {
    const std::vector<int> &rhs = g.productions[item.production].rhs;
    return item.dot < static_cast<int>(rhs.size()) ? rhs[item.dot] : -1;
}

// The state's items with their look-aheads: the kernel, then the items its nonterminals add.
Closure close(const Grammar &g, const State &state) {
    Closure c{state.kernel, state.lookaheads};
    std::map<Item, size_t> index;
    for (size_t i = 0; i < c.items.size(); ++i) index[c.items[i]] = i;
    std::vector<size_t> work;
    for (size_t i = 0; i < c.items.size(); ++i) work.push_back(i);
    while (!work.empty()) {
        size_t i = work.back();
        work.pop_back();
        Item item = c.items[i];
        int symbol = nextSymbol(g, item);
        if (symbol < 0 || g.terminal(symbol)) continue;
        Terminals la = firstOf(g, g.productions[item.production].rhs, item.dot + 1, c.lookaheads[i]);
        for (int p = 0; p < static_cast<int>(g.productions.size()); ++p) {
            if (g.productions[p].lhs != symbol) continue;
            Item added{p, 0};
            auto found = index.find(added);
            if (found == index.end()) {
                index[added] = c.items.size();
                c.items.push_back(added);
                c.lookaheads.push_back(la);
                work.push_back(c.items.size() - 1);
            } else if ((c.lookaheads[found->second] | la) != c.lookaheads[found->second]) {
                c.lookaheads[found->second] |= la;
                work.push_back(found->second);
            }
        }
    }
    return c;
}

std::vector<State> buildStates(const Grammar &g) {
    std::vector<State> states{State{{{0, 0}}, {Terminals{}}, {}}};
    std::map<std::vector<Item>, int> known{{states[0].kernel, 0}};
    for (size_t s = 0; s < states.size(); ++s) {
        Closure c = close(g, states[s]);
        std::map<int, std::vector<Item>> kernels;
        for (Item item : c.items) {
            int symbol = nextSymbol(g, item);
            if (symbol < 0 || (item.production == 0 && symbol == 0)) continue;  // $end after the program accepts
            kernels[symbol].push_back({item.production, item.dot + 1});
        }
        for (auto &[symbol, kernel] : kernels) {
            std::sort(kernel.begin(), kernel.end());
            auto found = known.find(kernel);
            int target = found != known.end() ? found->second : static_cast<int>(states.size());
            if (found == known.end()) {
                known[kernel] = target;
                states.push_back(State{kernel, std::vector<Terminals>(kernel.size()), {}});
            }
            states[s].transitions[symbol] = target;
        }
    }
    return states;
}

void propagateLookaheads(const Grammar &g, std::vector<State> &states) {
    for (bool changed = true; changed;) {
        changed = false;
        for (State &state : states) {
            Closure c = close(g, state);
            for (size_t i = 0; i < c.items.size(); ++i) {
                int symbol = nextSymbol(g, c.items[i]);
                auto go = state.transitions.find(symbol);
                if (symbol < 0 || go == state.transitions.end()) continue;
                State &target = states[go->second];
                Item moved{c.items[i].production, c.items[i].dot + 1};
                size_t k = std::lower_bound(target.kernel.begin(), target.kernel.end(), moved) - target.kernel.begin();
                if ((target.lookaheads[k] | c.lookaheads[i]) != target.lookaheads[k]) {
                    target.lookaheads[k] |= c.lookaheads[i];
                    changed = true;
                }
            }
        }
    }
}

// ---- actions -------------------------------------------------------------------------------------

struct StateActions {
    std::vector<int> action = std::vector<int>(TERMINALS, PARSE_ERROR);
    std::vector<bool> nonassociative = std::vector<bool>(TERMINALS, false);  // an error the default may not hide
    int defaultRule = 0;
    std::vector<std::string> notes;  // how conflicts were settled
};

struct Resolver {
    const Grammar &g;
    std::vector<bool> preferenceUsed = std::vector<bool>(shiftPreferenceCount, false);

    int preference(int rule, int token) {
        for (int i = 0; i < shiftPreferenceCount; ++i)
            if (words(g.productions[rule].text) == words(shiftPreferences[i].production) && g.names[token] == shiftPreferences[i].token)
                return i;
        return -1;
    }

    // The action for a shift to `target` against a reduction by `rule` on `token`.
    int settle(int state, int token, int target, int rule, std::vector<std::string> &notes) {
        const Production &p = g.productions[rule];
        auto tokenPrecedence = g.precedence.find(g.names[token]);
        std::string what = "shift " + std::to_string(target) + " or reduce " + std::to_string(rule) + " on " + g.names[token];
        if (p.precedence >= 0 && tokenPrecedence != g.precedence.end()) {
            int tokenLevel = tokenPrecedence->second.level;
            Associativity a = tokenPrecedence->second.associativity;
            int chosen = p.precedence < tokenLevel || (p.precedence == tokenLevel && a == Associativity::RIGHT) ? target
                         : p.precedence > tokenLevel || a == Associativity::LEFT                              ? -rule
                                                                                                              : PARSE_ERROR;
            std::string result = chosen == target ? "shift" : chosen == PARSE_ERROR ? "error" : "reduce";
            notes.push_back(what + ": " + result + " by precedence");
            return chosen;
        }
        int listed = preference(rule, token);
        if (listed < 0)
            fail("unresolved conflict in state " + std::to_string(state) + ": " + what + " (" + p.text + ")");
        preferenceUsed[listed] = true;
        notes.push_back(what + ": shift by preference");
        return target;
    }
};

std::vector<StateActions> buildActions(const Grammar &g, const std::vector<State> &states, Resolver &resolver) {
    std::vector<StateActions> result(states.size());
    for (size_t s = 0; s < states.size(); ++s) {
        StateActions &a = result[s];
        std::vector<std::vector<int>> reductions(TERMINALS);
        Closure c = close(g, states[s]);
        for (size_t i = 0; i < c.items.size(); ++i) {
            Item item = c.items[i];
            if (item.production == 0 && item.dot == 1) a.action[0] = PARSE_ACCEPT;
            if (nextSymbol(g, item) >= 0) continue;
            for (int t = 0; t < TERMINALS; ++t)
                if (c.lookaheads[i].test(t)) reductions[t].push_back(item.production);
        }
        for (int t = 0; t < TERMINALS; ++t) {
            auto shift = states[s].transitions.find(t);
            std::vector<int> &r = reductions[t];
            if (r.size() > 1)
                fail("reduce-reduce conflict in state " + std::to_string(s) + " on " + g.names[t] + " between " +
                     g.productions[r[0]].text + " and " + g.productions[r[1]].text);
            if (shift != states[s].transitions.end() && !r.empty()) {
                a.action[t] = resolver.settle(static_cast<int>(s), t, shift->second, r[0], a.notes);
                a.nonassociative[t] = a.action[t] == PARSE_ERROR;
            }
            else if (shift != states[s].transitions.end())
                a.action[t] = shift->second;
            else if (!r.empty())
                a.action[t] = -r[0];
        }
        // The most frequent reduction becomes the default, also taken where no action is given.
        std::map<int, int> counts;
        for (int action : a.action)
            if (action < 0) ++counts[-action];
        int best = 0;
        for (auto [rule, count] : counts)
            if (best == 0 || count > counts[best]) best = rule;
        a.defaultRule = best;
    }
    return result;
}

// ---- output --------------------------------------------------------------------------------------

std::string itemText(const Grammar &g, Item item) {
    const Production &p = g.productions[item.production];
    std::string text = g.names[p.lhs] + " :";
    for (int i = 0; i <= static_cast<int>(p.rhs.size()); ++i) {
        if (i == item.dot) text += " .";
        if (i < static_cast<int>(p.rhs.size())) text += " " + g.names[p.rhs[i]];
    }
    return text;
}

std::string pad(const std::string &text, size_t width) { return text + std::string(width > text.size() ? width - text.size() : 1, ' '); }

std::string actionText(int action) {
    if (action == PARSE_ACCEPT) return "accept";
    if (action == PARSE_ERROR) return "error";
    if (action < 0) return "reduce " + std::to_string(-action);
    return "shift " + std::to_string(action);
}

std::string listing(const Grammar &g, const std::vector<State> &states, const std::vector<StateActions> &actions) {
    std::ostringstream out;
    out << "Grammar of the REXX parser: productions and states of the LALR(1) tables.\n"
           "The parser trace prints the numbers used here.\n\nProductions\n\n";
    for (size_t r = 0; r < g.productions.size(); ++r) out << pad(std::to_string(r), 6) << g.productions[r].text << "\n";
    for (size_t s = 0; s < states.size(); ++s) {
        out << "\nState " << s << "\n\n";
        Closure c = close(g, states[s]);
        // The kernel, and the empty productions that the state can reduce.
        for (size_t i = 0; i < c.items.size(); ++i)
            if (i < states[s].kernel.size() || g.productions[c.items[i].production].rhs.empty())
                out << "    " << itemText(g, c.items[i]) << "\n";
        out << "\n";
        const StateActions &a = actions[s];
        for (int t = 0; t < TERMINALS; ++t) {
            bool isDefault = a.defaultRule != 0 && a.action[t] == -a.defaultRule;
            if (a.action[t] != PARSE_ERROR && !isDefault) out << "    " << pad(g.names[t], 16) << actionText(a.action[t]) << "\n";
        }
        for (int t = 0; t < TERMINALS; ++t)
            if (a.nonassociative[t]) out << "    " << pad(g.names[t], 16) << "error (nonassociative)\n";
        if (a.defaultRule != 0) out << "    " << pad(".", 16) << "reduce " << a.defaultRule << "\n";
        for (auto [symbol, target] : states[s].transitions)
            if (!g.terminal(symbol)) out << "    " << pad(g.names[symbol], 16) << "goto " << target << "\n";
        for (const std::string &note : a.notes) out << "    conflict: " << note << "\n";
    }
    return out.str();
}

// The entry of the action table: the default reduction and the errors it covers become 0.
int encoded(const StateActions &a, int t) {
    if (a.defaultRule == 0 || a.nonassociative[t]) return a.action[t];
    return a.action[t] == -a.defaultRule || a.action[t] == PARSE_ERROR ? PARSE_DEFAULT : a.action[t];
}

template <typename Each>
void writeArray(std::ostream &out, const char *declaration, int count, Each each) {
    out << declaration << " = {";
    for (int i = 0; i < count; ++i) out << (i % 16 == 0 ? "\n   " : "") << " " << each(i) << ",";
    out << "\n};\n\n";
}

std::string tables(const Grammar &g, const std::vector<State> &states, const std::vector<StateActions> &actions) {
    std::ostringstream out;
    int stateCount = static_cast<int>(states.size()), ruleCount = static_cast<int>(g.productions.size());
    int nonterminals = g.nonterminalCount();
    out << "// Parse tables of the REXX grammar, written by grammar_builder from frontend/grammar.cpp: do not edit.\n"
           "#include \"frontend/parse_tables.h\"\n\n"
        << "const int parseStateCount = " << stateCount << ";\n"
        << "const int parseRuleCount = " << ruleCount << ";\n"
        << "const int parseNonterminalCount = " << nonterminals << ";\n\n";
    writeArray(out, "const int16_t parseActions[]", stateCount * TERMINALS,
               [&](int i) { return encoded(actions[i / TERMINALS], i % TERMINALS); });
    writeArray(out, "const int16_t parseDefaultRule[]", stateCount, [&](int s) { return actions[s].defaultRule; });
    writeArray(out, "const bool parseNeedsLookahead[]", stateCount, [&](int s) {
        for (int t = 0; t < TERMINALS; ++t)
            if (encoded(actions[s], t) != PARSE_DEFAULT) return "true";
        return actions[s].defaultRule == 0 ? "true" : "false";
    });
    writeArray(out, "const int16_t parseGotos[]", stateCount * nonterminals, [&](int i) {
        auto go = states[i / nonterminals].transitions.find(TERMINALS + i % nonterminals);
        return go == states[i / nonterminals].transitions.end() ? -1 : go->second;
    });
    writeArray(out, "const int16_t parseRuleLength[]", ruleCount, [&](int r) { return g.productions[r].rhs.size(); });
    writeArray(out, "const int16_t parseRuleLhs[]", ruleCount, [&](int r) { return g.productions[r].lhs - TERMINALS; });
    return out.str();
}

void writeFile(const char *path, const std::string &text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) fail(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) fail("usage: grammar_builder TABLES.cpp LISTING");
    Grammar g;
    readPrecedences(g);
    readSymbols(g);
    readProductions(g);
    computeFirstSets(g);
    std::vector<State> states = buildStates(g);
    propagateLookaheads(g, states);
    Resolver resolver{g};
    std::vector<StateActions> actions = buildActions(g, states, resolver);
    for (int i = 0; i < shiftPreferenceCount; ++i)
        if (!resolver.preferenceUsed[i])
            fail(std::string("shift preference settles no conflict: ") + shiftPreferences[i].production + " on " + shiftPreferences[i].token);
    if (states.size() >= PARSE_ACCEPT) fail("too many states");
    writeFile(argv[1], tables(g, states, actions));
    writeFile(argv[2], listing(g, states, actions));
    return 0;
}
