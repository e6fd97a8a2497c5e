// The record the median filter takes from its window: the one that a stable sort of the records
// by key puts in the middle, the records being in scan order (rows from the top, each from the
// left) before the sort.
#pragma once

namespace rastrelle {

inline constexpr int kMedianKeys = 256;

// The scan index of the record of key whose place among the records of that key is rank (there
// are more than rank of them), keyAt(k) being the key of record k.
template <typename KeyAt>
int RecordOfKey(int key, int rank, KeyAt keyAt) {
    for (int k = 0;; ++k)
        if (keyAt(k) == key && rank-- == 0) return k;
}

// The scan index of the record that a stable sort by key puts at index count / 2, keyAt(k)
// being the key (0 to 255) of record k. The keys are bytes, so it is found by counting.
template <typename KeyAt>
int MiddleRecord(int count, KeyAt keyAt) {
    int keyCounts[kMedianKeys] = {};
    for (int k = 0; k < count; ++k) ++keyCounts[keyAt(k)];
    int rank = count / 2;
    int middleKey = 0;
    while (rank >= keyCounts[middleKey]) rank -= keyCounts[middleKey++];
    return RecordOfKey(middleKey, rank, keyAt);
}

}  // namespace rastrelle
