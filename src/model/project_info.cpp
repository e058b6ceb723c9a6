#include "model/project_info.h"

namespace wv {

ProjectInfo Project;

}  // namespace wv
