#include "ui/frm_main.h"

namespace wv {

void frm_main_t::BindCommandHandlers() {}

}  // namespace wv
