#include "ui/InterfaceTypes.h"

#include "ui/menus/LoadingModel.h"

namespace Corvantis {

void RegisterInterfaceTypes() {
    RegisterTypes<Ui::LoadingModel>();
}

}
