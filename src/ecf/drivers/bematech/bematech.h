// The driver of Bematech fiscal printers, of both generations: the older ones, whose commands begin with ESC and whose
// replies carry two status bytes, and those with a detail memory, whose commands begin with FS and whose replies add a
// third status of 16 bits. Activation finds which one is at the end of the line.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/bematech/protocolo.h"
#include "ecf/drivers/bematech/tags.h"

namespace velvora::ecf {

class TVEVaECFBematech : public TVEVaECFClass {
public:
    explicit TVEVaECFBematech(TVEVaECF& dono);
    ~TVEVaECFBematech() override;

    // The link (bematech.cpp)

    void Ativar() override;
    GeracaoBematech Geracao() const { return geracao_; }
    /// The status of the last reply.
    const TVEVaECFBematechResposta& Status() const { return status_; }
    /// The user whose files the detail memory gives: the printer's current one, or "1" while inactive.
    QString Prop();
    QByteArray TraduzirTag(const QByteArray& tag) override;
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo) override;

    // State, counters and totals (leituras.cpp)

    /// A register's contents: its packed digits spelled out and trimmed, or its bytes as they come.
    QByteArray RetornaInfoECF(const QString& registrador) override;
    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    QString DadosUltimaReducaoZ() override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    int NumUltItem() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    QDateTime DataHoraUltimaReducaoZ() override;
    QDateTime DataHoraSB() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool Arredonda() override;
    bool ParamDescontoISSQN() override;

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    /// "T1" is "T01"; the non-taxed totalizers become the printer's "FF", "II", "NN", "SF", "SI" and "SN".
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    TVEVaECFFormaPagamento* AchaFPGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase,
                                             bool ignorarAcentos) override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override { CarregaRelatoriosGerenciais(); }
    void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;

protected:
    /// The data of the reply, without its status bytes.
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    bool VerificaFimImpressao(Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;
    void CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos) override;

private:
    void EsperarACK();
    void DetectarGeracao();
    QString LerVersao();
    QString LerNumSerie();
    QString LerSubModelo();
    /// A command whose reply carries `bytes` bytes of data.
    QByteArray Enviar(const QByteArray& comando, qsizetype bytes, int timeOut = 0);
    /// Empty when the read fails.
    QByteArray RegistroOuVazio(int registrador);
    quint8 Flags();

    static Descritores Tabelas();
    static std::span<const CampoDaZ> TabelaDaZ(bool comMFD);
    /// The reply to "W" (or to 0x1B), spelled out, until the totals move.
    const QByteArray& Parciais();
    Currency LerVendaBruta();
    QString LerCOOInicial();
    Currency LerSubtotal();

    GeracaoBematech geracao_ = GeracaoBematech::MFD;
    TVEVaECFBematechResposta status_;
    quint8 ack_ = 0;
    int falhasFimImpressao_ = 0;
    QString prop_;
    std::optional<bool> arredonda_; ///< unread until asked
    std::optional<QByteArray> parciais_;
    QString COOInicial_;
};

} // namespace velvora::ecf
