// The count of picture workers follows the CPUs the process may run on, not the machine's.
#include "hosts/files/picture_workers.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace {

// Pins the process to 1, 2, 4 and then 8 CPUs and asks for the worker count each time.
TEST(PictureWorkerCount, OneLessThanTheUsableCpusAndNoneOnOne) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int firstCpus[8];
    int found = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && found < 8; ++cpu) {
        if (CPU_ISSET(cpu, &all)) firstCpus[found++] = cpu;
    }
    // Eight CPUs give six workers, not seven: one less than the CPUs holds only up to some point
    // above four.
    const struct {
        int cpus;
        int workers;
    } cases[] = {{1, 0}, {2, 1}, {4, 3}, {8, 6}};
    for (const auto& c : cases) {
        if (c.cpus > found) continue;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int i = 0; i < c.cpus; ++i) CPU_SET(firstCpus[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(files::pictureWorkerCount(), c.workers) << c.cpus << " CPUs";
    }
    // Gives the process back its first CPU set, so later tests are not left pinned.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

}  // namespace
