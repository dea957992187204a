// The driver of Schalter fiscal printers, on a serial line with even parity. Each command is answered by one answer
// code or by a data block of a length that only the driver knows; the blocks of status, the document, identity, the
// user and the X reading serve all the readings.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/schalter/protocolo.h"

namespace velvora::ecf {

class TVEVaECFSchalter : public TVEVaECFClass {
public:
    explicit TVEVaECFSchalter(TVEVaECF& dono);
    ~TVEVaECFSchalter() override;

    // The link (schalter.cpp)

    void Ativar() override;

    // State and identity (leituras.cpp)

    QString LerDado(Dado dado) override;
    TVEVaECFEstado Estado() override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    bool VerificaFimImpressao(Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
    /// Sends a command whose answer is a data block of that many bytes, or one that ends with EOT (nothing).
    QByteArray Enviar(const QByteArray& comando, std::optional<qsizetype> bytes, int timeOut = 0);
    /// Whether the bytes so far make the whole reply that BytesResp announces.
    bool RespostaCompleta(const QByteArray& retorno);
    QByteArray Bloco(const QByteArray& comando);
    QByteArray DadosUsuario();
    QString NumVersao();

    QByteArray dadosUsuario_;
    QByteArray dadosLeituraX_;
    bool emPagamento_ = false;
};

} // namespace velvora::ecf
