// A driver's time-out and its will to ask the operator, changed for one scope and restored at its end, however
// the scope ends: for a probe that must not hang or ask.
#pragma once

#include "ecf/motor_de_comandos.h"

namespace velvora::ecf {

class AjusteTemporario {
public:
    AjusteTemporario(MotorDeComandos& driver, int segundos, bool retentar)
        : driver_(driver), timeOut_(driver.TimeOut()), retentar_(driver.Retentar)
    {
        driver_.SetTimeOut(segundos);
        driver_.Retentar = retentar;
    }
    ~AjusteTemporario()
    {
        driver_.SetTimeOut(timeOut_);
        driver_.Retentar = retentar_;
    }
    AjusteTemporario(const AjusteTemporario&) = delete;
    AjusteTemporario& operator=(const AjusteTemporario&) = delete;

private:
    MotorDeComandos& driver_;
    int timeOut_;
    bool retentar_;
};

} // namespace velvora::ecf
