// The driver of the Sweda printers that speak the STX protocol: text commands framed with a sequence and a check
// byte, each acknowledged, and answered in blocks that the driver acknowledges in turn. The printer tells everything
// through one information command and its registers, whose answers the driver keeps until it next asks the printer
// to do something.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/swedastx/protocolo.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/sequencia.h"

#include <map>

namespace velvora::ecf {

class TVEVaECFSwedaSTX : public TVEVaECFClass {
public:
    explicit TVEVaECFSwedaSTX(TVEVaECF& dono);
    ~TVEVaECFSwedaSTX() override;

    // The link (swedastx.cpp)

    void Ativar() override;
    /// The frame of the command with the next sequence byte; an empty command has none.
    QByteArray MontaFrame(const QByteArray& cmd);
    /// The version of the protocol, which decides some of the commands' parameters.
    const QString& VerProtocolo() const { return verProtocolo_; }

    // The registers and what is read from them (leituras.cpp)

    /// A register's data, from what the printer last told when it has not been asked to do anything since.
    QByteArray RetornaInfoECF(const QString& registrador) override;
    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TotalGeral GrandeTotal() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    QDateTime DataHoraUltimaReducaoZ() override;
    QDateTime DataHoraSB() override;
    int NumUltItem() override;
    TVEVaECFEstado Estado() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool ChequePronto() override { return true; }
    bool ParamDescontoISSQN() override;
    QString DadosUltimaReducaoZ() override;

    // The printer's lists (tabelas.cpp)

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaTotalizadoresNaoTributados() override;
    void LerTotaisTotalizadoresNaoTributados() override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override { CarregaRelatoriosGerenciais(); }
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;

    // The documents that print (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem = 0) override;
    void CancelaDescontoAcrescimoItem(int numItem, Variacao qual) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    /// Identifies the consumer first, when the opening could not.
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    /// Cancels the pending linked vouchers first.
    void CancelaCupom(int numCOOCancelar = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void CancelaNaoFiscal() override { CancelaCupom(0); }
    /// Cancelled as a whole when any step after its opening fails.
    void NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto, const QString& obs,
                           int indiceBMP) override;
    void LeituraX() override;
    QStringList LeituraXSerial() override;
    /// A coupon left open is cancelled, and the reduction tried once more.
    void ReducaoZ(const QDateTime& dataHora) override;
    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;
    void CortaPapel(bool corteParcial = false) override;

    // The memories, the peripherals and the settings (perifericos.cpp)

    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada = false) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada = false) override;
    QStringList LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet& documentos) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override { MudaHorarioVerao(!HorarioVerao()); }
    void MudaHorarioVerao(bool horarioVerao) override;
    void IdentificaOperador(const QString& nome) override;
    void IdentificaPAF(const QString& nomeVersao, const QString& MD5) override;
    void ImprimeCheque(const Cheque& cheque) override;
    void CancelaImpressaoCheque() override;
    QByteArray LeituraCMC7() override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao) override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;
    /// After the usual recovery, an X reading, and the clock set when the printer finds it too far ahead.
    void CorrigeEstadoErro(bool reducao = true) override;
    QByteArray TraduzirTag(const QByteArray& tag) override;
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo) override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    bool VerificaFimImpressao(Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;
    void CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos) override;

private:
    static Descritores Tabelas();
    void EsperarACK(int falha);
    /// Acknowledges and keeps the blocks of `bytes` from `cursor` on, and moves the cursor past them. Whether the
    /// last one ends the reply, which is then `final_`.
    bool LerBlocos(const QByteArray& bytes, qsizetype& cursor, Prazo& tempoLimite);
    /// The status block of the end-of-printing test; nothing when it did not come whole.
    std::optional<QByteArray> LerStatus(Prazo& tempoLimite);
    /// The plain status, when the printer answered it.
    std::optional<Resposta> Status();
    /// The register, trimmed or cut as its contents ask.
    QByteArray Registro(const QString& registrador);
    /// A date and time at those positions of the register, day, month, year, hour, minute and second.
    QDateTime Momento(const QString& registrador, std::initializer_list<int> posicoes);
    /// A caller's text in the printer's code page, without the bytes that divide or frame a command.
    QByteArray Texto(const QString& texto);
    /// The protocol is later than that version.
    bool ProtocoloApos(QStringView versao) const { return verProtocolo_ > versao; }
    /// The lines of the text of the reply's data blocks.
    QStringList LinhasDosBlocos(const QByteArray& resposta);
    void Identificar(char momento);
    /// An amount of the last Z, by its key in the text of the reading.
    Currency BuscaValorRZ(const QByteArray& R, const QByteArray& chave) const;

    Sequencia sequencia_{swedastx::primeiraSequencia, swedastx::ultimaSequencia, swedastx::sequenciaInicial};
    QString verProtocolo_;
    std::map<QString, QByteArray> cache_;
    QByteArray respostas_;                ///< the blocks accepted for the command under way
    QByteArray final_;                    ///< the block that ended its reply
    qsizetype lidos_ = 0;                 ///< of the reply under way, the bytes already taken as blocks
    std::optional<Prazo> fimDaImpressao_; ///< of the command under way
    int falhasRX_ = 0;
    bool poucoPapel_ = false;
};

} // namespace velvora::ecf
