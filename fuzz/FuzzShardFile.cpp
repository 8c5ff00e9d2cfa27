// A shard's output, read and merged as `sim merge` does. Only ContentError may come out.
#include "FuzzInput.h"
#include "battle/sim/ShardFile.h"
#include "battle/sim/StudyResults.h"
#include "game/ContentError.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(InputText(data, size));
    try {
        ShardFile shard = ShardFile::Read(in, "fuzz.jsonl");
        shard.shard = {1, 1}; // a whole study in one shard, so the merge goes on to its runs
        (void)StudyResults::Merge({{"fuzz.jsonl", shard}}).Summaries();
    } catch (const ContentError&) {
    }
    return 0;
}
