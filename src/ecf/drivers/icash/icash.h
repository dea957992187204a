// The driver of ICash fiscal printers, on a serial line. Commands are texts of fixed-width fields; the printer
// acknowledges each, and answers with its two status bytes, which carry its refusals, and the data of a reading.
#pragma once

#include "ecf/driver.h"

namespace velvora::ecf {

class TVEVaECFICash : public TVEVaECFClass {
public:
    explicit TVEVaECFICash(TVEVaECF& dono);
    ~TVEVaECFICash() override;

    /// Of the last exchange.
    int ACK() const { return ack_; }
    int ST1() const { return st1_; }
    int ST2() const { return st2_; }

    // The link (icash.cpp)

    void Ativar() override;

    // State, counters and totals (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool Arredonda() override { return true; }

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    /// Leaves in the text the item's tax field: "F1     " or "T18,00%".
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override { CarregaAliquotas(); }
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override { CarregaFormasPagamento(); }
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;

    // The fiscal coupon, non-fiscal vouchers and cash movements (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                  bool imprimeVinculado) override;
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void CancelaNaoFiscal() override;
    void Sangria(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                 int indiceBMP) override;
    void Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                    int indiceBMP) override;

    // Reports, linked vouchers, the day and its readings (relatorios.cpp)

    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override;
    void FechaRelatorio() override;
    void PulaLinhas(int numLinhas) override;
    void AbreGaveta() override;
    void LeituraX() override;
    QStringList LeituraXSerial() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void IdentificaOperador(const QString& nome) override;

protected:
    /// Gives the answer's data.
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    /// A query is the command's text: "67002".
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
    QByteArray Enviar(const QByteArray& comando, int timeOut = 0);
    /// The content of one of the printer's registers.
    QByteArray Registrador(int numero);
    /// For a reading that comes to the host; its lines, without NUL bytes.
    QStringList LerPelaSerial(const QByteArray& comando);
    /// Encoded, without control bytes, padded with blanks or cut.
    QByteArray Texto(const QString& texto, int largura);
    /// Sums data[8,13] of two registers.
    Currency SomaDosRegistradores(int primeiro);

    void EnviaConsumidor();
    /// The observation's closing blocks: one for up to four lines, two for up to eight.
    QByteArrayList BlocosDeFechamento(const QByteArray& observacao);
    void Fechar(const QByteArray& abertura, const QByteArray& observacao, const QByteArray& fechamento);
    void Ajustar(const QByteArray& comando, Currency descontoAcrescimo);

    int ack_ = 0, st1_ = 0, st2_ = 0;
    bool leDadosSerial_ = false;
    /// The size of the answer at the last look, for an answer of the two status bytes alone.
    qsizetype tamanhoAnterior_ = 0;
    QString numVersao_, numCRO_, numECF_, numLoja_;
};

} // namespace velvora::ecf
