#!/usr/bin/env python3
"""Prints the body of platform/ipp/filters/median25_network.h: the median of a 5 x 5 block whose
five columns are already sorted, as a straight line of byte minima and maxima.

1. The ranks are sorted across the columns (five 9-comparator sorters). A matrix whose columns are
   sorted stays so when its rows are sorted, so afterwards every element is known to be at most
   each element to its right and below it.
2. Those relations leave 13 elements that can still be the median (6 are known to lie below it, 6
   above): the median is their middle one. A merge-exchange network (Batcher, Knuth 5.2.2 M) over
   them, in the order drawn with the seed, selects it.
3. A comparison whose order is already known is left out (or becomes a swap of names), and every
   result the median does not use is dropped.

The result is checked on every input: by the 0-1 principle a network of minima and maxima selects
the median of all inputs when it does so for every input of zeros and ones, and a sorted column of
zeros and ones is settled by its count of ones.
"""
import itertools
import random
import sys

SIDE = 5
COUNT = SIDE * SIDE
MIDDLE = COUNT // 2
SORT5 = [(0, 1), (3, 4), (2, 4), (2, 3), (0, 3), (0, 2), (1, 4), (1, 3), (1, 2)]


def wire(column, rank):
    return SIDE * column + rank


def merge_exchange(n):
    comparators, t = [], (n - 1).bit_length()
    p = 1 << (t - 1)
    while p > 0:
        q, r, d = 1 << (t - 1), 0, p
        while True:
            comparators += [(i, i + d) for i in range(n - d) if i & p == r]
            if q == p:
                break
            d, q, r = q - p, q >> 1, p
        p >>= 1
    return comparators


class Network:
    """Values on wires, the order relations known between them, and the operations made."""

    def __init__(self):
        self.wires = list(range(COUNT))
        self.known = {(wire(c, r), wire(c, s)) for c in range(SIDE) for r in range(SIDE) for s in range(r, SIDE)}
        self.operations = {}  # value -> ('Min' or 'Max', a, b)

    def at_most(self, x, y):
        return x == y or (x, y) in self.known

    def compare(self, i, j):
        x, y = self.wires[i], self.wires[j]
        if self.at_most(x, y):
            return
        if self.at_most(y, x):
            self.wires[i], self.wires[j] = y, x
            return
        low, high = COUNT + len(self.operations), COUNT + len(self.operations) + 1
        self.operations[low], self.operations[high] = ('Min', x, y), ('Max', x, y)
        for z in self.wires:
            if self.at_most(x, z) or self.at_most(y, z):
                self.known.add((low, z))
            if self.at_most(z, x) and self.at_most(z, y):
                self.known.add((z, low))
            if self.at_most(z, x) or self.at_most(z, y):
                self.known.add((z, high))
            if self.at_most(x, z) and self.at_most(y, z):
                self.known.add((high, z))
        self.known.add((low, high))
        self.wires[i], self.wires[j] = low, high

    def sort_ranks(self):
        for r in range(SIDE):
            for a, b in SORT5:
                self.compare(wire(a, r), wire(b, r))
        for c, r, d, s in itertools.product(range(SIDE), repeat=4):
            if c <= d and r <= s:
                self.known.add((self.wires[wire(c, r)], self.wires[wire(d, s)]))


def build(seed):
    net = Network()
    net.sort_ranks()
    below = lambda v: sum(net.at_most(w, v) for w in net.wires if w != v)
    above = lambda v: sum(net.at_most(v, w) for w in net.wires if w != v)
    candidates = [i for i, v in enumerate(net.wires) if below(v) <= MIDDLE and above(v) <= MIDDLE]
    lower = sum(1 for i, v in enumerate(net.wires) if i not in candidates and above(v) > MIDDLE)
    random.Random(seed).shuffle(candidates)
    for a, b in merge_exchange(len(candidates)):
        net.compare(candidates[a], candidates[b])
    median = net.wires[candidates[MIDDLE - lower]]
    used, todo = set(), [median]
    while todo:
        v = todo.pop()
        if v >= COUNT and v not in used:
            used.add(v)
            todo += net.operations[v][1:]
    return [(v, net.operations[v]) for v in sorted(used)], median


def selects_the_median(steps, median):
    for ones in itertools.product(range(SIDE + 1), repeat=SIDE):
        values = dict(enumerate(sum(([0] * (SIDE - k) + [1] * k for k in ones), [])))
        for v, (op, a, b) in steps:
            values[v] = (min if op == 'Min' else max)(values[a], values[b])
        if values[median] != sorted(values[i] for i in range(COUNT))[MIDDLE]:
            return False
    return True


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1102
    steps, median = build(seed)
    if not selects_the_median(steps, median):
        sys.exit("the network does not select the median")
    names = {wire(c, r): f"s[{r}][{c}]" for c in range(SIDE) for r in range(SIDE)}
    for k, (v, (op, a, b)) in enumerate(steps):
        names[v] = f"t{k}"
        print(f"    const V t{k} = O::{op}({names[a]}, {names[b]});")
    print(f"    return {names[median]};")
    print(f"{len(steps)} operations", file=sys.stderr)


if __name__ == "__main__":
    main()
