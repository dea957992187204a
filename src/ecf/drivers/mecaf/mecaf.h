// The driver of Mecaf fiscal printers: short text commands on a serial line, each answered by a text that says whether
// it was accepted. Activation reads the firmware's version, which tells the recent firmware from the older and how
// wide the paper is.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/mecaf/protocolo.h"

namespace velvora::ecf {

class TVEVaECFMecaf : public TVEVaECFClass {
public:
    explicit TVEVaECFMecaf(TVEVaECF& dono);
    ~TVEVaECFMecaf() override;

    void Ativar() override;
    /// Firmware 201, 301, 302 or 400.
    bool VersaoNova();

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
};

} // namespace velvora::ecf
