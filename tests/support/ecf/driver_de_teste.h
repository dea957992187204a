// The least that a fiscal printer can be, for testing what stands on the contract: its replies end with ETX, its
// registers are maps that the test fills, and each document operation is only noted down.
#pragma once

#include "ecf/ecf.h"
#include "support/device/porta_roteirizada.h"

#include <map>

namespace velvora::test {

class DriverDeTeste : public ecf::TVEVaECFClass {
public:
    explicit DriverDeTeste(ecf::TVEVaECF& dono);

    using TVEVaECFClass::descritores_;
    using TVEVaECFClass::DoOnErrorSemPapel;
    using TVEVaECFClass::DoOnMsgPoucoPapel;
    using TVEVaECFClass::Esquecer;
    using TVEVaECFClass::ImprimirLinhaALinha;
    using TVEVaECFClass::InsistirComOperador;
    using TVEVaECFClass::Lembrado;
    using TVEVaECFClass::naoFiscalTolera_;
    using TVEVaECFClass::Transmitir;

    /// The operations since the last call, as "Nome argumento argumento".
    QStringList Recolher() { return std::exchange(chamadas_, {}); }

    /// Operations and table loads of these names fail, or operations with that argument, with the name as the code.
    QStringList recusadas;
    std::map<ecf::Dado, QString> dados;
    std::map<ecf::Totalizador, Currency> totais;
    ecf::TVEVaECFEstado estado = ecf::estLivre;
    ecf::TotalGeral grandeTotal;
    QDate diaFiscal; ///< today unless set; a reduction Z unsets it
    QStringList leitura;
    int COO = 0;
    int esperasDeImpressao = 0;

    QString LerDado(ecf::Dado dado) override;
    Currency LerTotal(ecf::Totalizador totalizador) override;
    ecf::TVEVaECFEstado Estado() override { return estado; }
    ecf::TotalGeral GrandeTotal() override { return grandeTotal; }
    QDateTime DataMovimento() override { return diaFiscal.isValid() ? diaFiscal.startOfDay() : DataHora(); }

    void CarregaAliquotas() override;
    void CarregaFormasPagamento() override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisAliquota() override { Aliquotas().front().Total = 150; }
    void LerTotaisComprovanteNaoFiscal() override { ComprovantesNaoFiscais().front().Total = 20; }

    void AbreCupom() override { Imprimir("AbreCupom"); }
    void VendeItem(const ecf::ItemDeVenda& item) override { Anotar("VendeItem", item.Aliquota); }
    void CancelaItemVendido(int) override { Anotar("CancelaItemVendido"); }
    void SubtotalizaCupom(Currency, const QByteArray&) override { Anotar("SubtotalizaCupom"); }
    void EfetuaPagamento(const QString& codigo, Currency, const QByteArray&, bool, int) override
    {
        Anotar("EfetuaPagamento", codigo);
    }
    void FechaCupom(const QByteArray& observacao, int) override
    {
        Anotar("FechaCupom", QString::fromLatin1(observacao));
    }
    void CancelaCupom(int) override { Anotar("CancelaCupom"); }
    void AbreNaoFiscal(const QString&, const QString&, const QString&) override { Imprimir("AbreNaoFiscal"); }
    void RegistraItemNaoFiscal(const QString& codigo, Currency, const QByteArray&) override
    {
        Anotar("RegistraItemNaoFiscal", codigo);
    }
    void AbreRelatorioGerencial(int) override { Imprimir("AbreRelatorioGerencial"); }
    void LinhaRelatorioGerencial(const QByteArray& linha, int) override { Anotar("Linha", QString::fromLatin1(linha)); }
    void FechaRelatorio() override { Anotar("FechaRelatorio"); }
    void LeituraX() override { Imprimir("LeituraX"); }
    void ReducaoZ(const QDateTime&) override;
    QStringList LeituraXSerial() override { return leitura; }
    QStringList LeituraMemoriaFiscalSerial(const ecf::Intervalo&, bool) override { return leitura; }
    void ArquivoMFD_DLL(const ecf::Intervalo&, const QString& arquivo, const ecf::TVEVaECFTipoDocumentoSet&,
                        ecf::TVEVaECFFinalizaArqMFD, ecf::TVEVaECFTipoContador) override
    {
        Anotar("ArquivoMFD_DLL", arquivo);
    }
    QByteArray TraduzirTag(const QByteArray& tag) override
    {
        return tag == "<n>" ? "\x1B"
                              "E"
                            : "";
    }

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, ecf::Prazo&) override { return retorno.endsWith('\3'); }
    bool VerificaFimImpressao(ecf::Prazo&) override { return esperasDeImpressao-- <= 0; }
    /// Its queries are commands, and their replies fields divided by "|".
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override { return EnviaComando(consulta).split('|'); }

private:
    void Conferir(const QString& operacao) const;
    void Anotar(const QString& operacao, const QString& argumento = {});
    void Imprimir(const QString& operacao);

    QStringList chamadas_;
};

/// A component on a scripted port, with that driver chosen and not yet active.
struct BancadaECF {
    BancadaECF();

    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    PortaRoteirizada porta{relogio};
    ecf::TVEVaECF ecf{relogio, prompts};
    DriverDeTeste* driver = nullptr;
};

} // namespace velvora::test
