// The driver of NCR fiscal printers, on a serial line. The printer acknowledges each command packet, and the driver
// then asks for the answer with ENQ; DC1 says that the printer is busy, and is waited out. The first sequence number
// comes from the printer at each activation.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/ncr/protocolo.h"

namespace velvora::ecf {

class TVEVaECFNCR : public TVEVaECFClass {
public:
    explicit TVEVaECFNCR(TVEVaECF& dono);
    ~TVEVaECFNCR() override;

    const TVEVaECFNCRComando& NCRComando() const { return comando_; }
    const TVEVaECFNCRResposta& NCRResposta() const { return resposta_; }

    // The link (ncr.cpp)

    void Ativar() override;
    /// Asks the printer for the sequence number; at each activation.
    void Sincronizar();

    // State, counters and totals (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool ChequePronto() override;
    bool HorarioVerao() override;

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override { CarregaAliquotas(); }
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;

    // The fiscal coupon and non-fiscal vouchers (cupom.cpp)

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
    void CancelaNaoFiscal() override { CancelaCupom(); }

    // Reports, linked vouchers, the day and the peripherals (relatorios.cpp)

    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;
    void PulaLinhas(int numLinhas) override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    void CorrigeEstadoErro(bool reducao) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void AbreGaveta() override;
    void ImprimeCheque(const Cheque& cheque) override;
    QByteArray LeituraCMC7() override;

protected:
    /// Sends the command record, whatever the text; the answer is NCRResposta.
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    /// A query is the command's number and its parameters, divided by "|": "220|02".
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
    /// Writes the command into the record, sends it and gives the answer.
    TVEVaECFNCRResposta Enviar(int comando, const QByteArrayList& params = {}, int timeOut = 0);
    /// Texts are encoded, and then cut.
    QByteArray Campo(const QString& texto, qsizetype maximo = -1);

    void EnviarPacote(const QByteArray& pacote, Prazo limite);
    /// The error text of the answer phase; empty for a good answer.
    QString ReceberResposta(Prazo limite);
    /// One second of a busy printer, until `limite`.
    void AguardarOcupada(Prazo limite);

    void LerIdentificacao();
    /// Zero for an error 012/015: the printer has no document open.
    Currency SeHouverDocumento(int comando, const QByteArray& registrador);
    QDateTime DataDoECF(const QByteArray& data, const QByteArray& hora = "000000") const;

    void Subtotalizar(Currency descontoAcrescimo);
    void Pagar(const QString& codFormaPagto, Currency valor, const QByteArray& observacao);
    void Fechar(const QByteArray& observacao);
    /// The index of the document's payment in that form, or, without one, of the first with a voucher pending.
    QString AchaIndicePagamento(const QString& codFormaPagto);
    void ImprimirLinhas(const QByteArray& linha);

    TVEVaECFNCRComando comando_;
    TVEVaECFNCRResposta resposta_;
    QString numLoja_, CNPJ_, IE_;
    QString horarioVerao_; ///< "1" or "0"; empty until the clock is read
    bool imprimeCheque_ = false;
    bool leituraCMC7_ = false;
};

} // namespace velvora::ecf
