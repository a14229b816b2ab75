#include "game/core/fallbacks/GlobalWeather.h"

#include "game/core/GlobalVariableLibrary.h"

namespace velmo {

int GlobalWeather::Level() const {
    return GlobalVariableLibrary::Instance()->general_weatherLevel->RuntimeValue();
}

} // namespace velmo
