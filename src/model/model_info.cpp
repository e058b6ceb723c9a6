#include "model/model.h"

namespace wv {

// The page fillers come with the edit panel's binding; until then a refill
// leaves every page as it stands.
void model::WriteInfo(int32_t /*TabNum*/) {}

}  // namespace wv
