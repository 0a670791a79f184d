#include "common/mt_random.h"

namespace tavimora {

MtRandom::MtRandom() : engine_(std::random_device{}()) {}

MtRandom::MtRandom(std::uint64_t seed) : engine_(seed) {}

double MtRandom::next()
{
    // uniform_real_distribution may return its upper bound through rounding on
    // some standard libraries; a draw of exactly 1 would index past a pool.
    double v = dist_(engine_);
    return v < 1.0 ? v : 0.0;
}

} // namespace tavimora
