// tpb_bench_layout: writes the layout file of the start-up benchmark, with
// the program's own writer: 118 keys in rows, made through the check boxes.
//
// Usage: tpb_bench_layout OUT.cfg [KEYS]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/BenchLayout.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tpb_bench_layout OUT.cfg [KEYS]\n");
        return 2;
    }
    const std::string out = argv[1];
    const int keys = argc == 3 ? std::atoi(argv[2]) : tpb::KeyCount;
    if (keys < 1 || keys > tpb::KeyCount) {
        std::fprintf(stderr, "tpb_bench_layout: KEYS is 1 to %d\n", tpb::KeyCount);
        return 2;
    }
    try {
        tpb::bench::LaidOutProgram p(keys);
        const std::string path = "/bench/layout.cfg";
        const tpb::IoStatus written = p.program->layoutFile.Write(path);
        if (!written) {
            std::fprintf(stderr, "tpb_bench_layout: %s\n", written.reason.c_str());
            return 1;
        }
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << p.platform.files[path];
        file.close();
        if (!file) {
            std::fprintf(stderr, "tpb_bench_layout: cannot write %s\n", out.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tpb_bench_layout: %s\n", e.what());
        return 1;
    }
    return 0;
}
