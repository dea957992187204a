// A driver's time-out, and whether it asks the operator before giving up, changed until the end of the scope, as a
// probe that must fail fast needs them:
//
//     const EsperaTemporaria sonda(*this, 1, false);
#pragma once

#include "ecf/motor_de_comandos.h"

namespace velvora::ecf {

class EsperaTemporaria {
public:
    EsperaTemporaria(MotorDeComandos& driver, int segundos, std::optional<bool> retentar = {})
        : driver_(driver), timeOut_(driver.TimeOut()), retentar_(driver.Retentar)
    {
        driver_.SetTimeOut(segundos);
        driver_.Retentar = retentar.value_or(retentar_);
    }
    ~EsperaTemporaria()
    {
        driver_.SetTimeOut(timeOut_);
        driver_.Retentar = retentar_;
    }
    EsperaTemporaria(const EsperaTemporaria&) = delete;
    EsperaTemporaria& operator=(const EsperaTemporaria&) = delete;

private:
    MotorDeComandos& driver_;
    int timeOut_;
    bool retentar_;
};

} // namespace velvora::ecf
