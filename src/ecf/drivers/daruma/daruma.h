// The driver of Daruma fiscal printers. Two command sets share one line: the older models (FS-315, FS-345, FS-2000)
// take ESC commands ended by CR, and the models with a detail memory take FS commands ended by a check byte and read
// their figures from numbered registers. Activation tells which one the printer speaks.
#pragma once

#include "base/arredondamento.h"
#include "ecf/driver.h"
#include "ecf/drivers/daruma/protocolo.h"

namespace velvora::ecf {

class BibliotecaDaruma;

/// In this order, which the operations compare: a model below fs600 has no detail memory.
enum class TVEVaModelosDaruma {
    fs315,
    fs345,
    fs2000,
    fs600,
    fs2100T,
    fs600USB,
    fs700L,
    fs700H,
    fs700M,
    fsMACH1,
    fsMACH2,
    fsMACH3,
    fsIndefinido,
};

class TVEVaECFDaruma : public TVEVaECFClass {
public:
    explicit TVEVaECFDaruma(TVEVaECF& dono);
    ~TVEVaECFDaruma() override;

    // The link (daruma.cpp)

    void Ativar() override;
    TVEVaModelosDaruma Modelo() const { return modelo_; }
    /// Empty on a printer without registers. Raises for a number outside 1 to 578.
    QByteArray RetornaInfoECF(const QString& registrador) override;
    void ComutaOnLine();
    QByteArray TraduzirTag(const QByteArray& tag) override;
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo) override;

    // State, counters and totals (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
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
    QString DadosUltimaReducaoZ() override;
    void SetDecimaisPreco(int) override {}
    void SetDecimaisQtd(int) override {}

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaTotalizadoresNaoTributados() override;
    void LerTotaisTotalizadoresNaoTributados() override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { LerTotaisFormaPagamento(); }
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override { CarregaRelatoriosGerenciais(); }
    void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao) override;
    /// The older models keep the linked vouchers in a table of their own.
    TVEVaECFComprovantesNaoFiscais& ComprovantesNaoFiscaisVinculado();
    TVEVaECFComprovanteNaoFiscal* AchaCNFVincDescricao(const QString& descricao);
    TVEVaECFComprovanteNaoFiscal* AchaCNFVincIndice(const QString& indice);

    // The fiscal coupon and the cheque (cupom.cpp)

    void AbreCupom() override;
    void LegendaInmetroProximoItem() override;
    void VendeItem(const ItemDeVenda& item) override;
    void DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem) override;
    void CancelaItemVendido(int numItem) override;
    void CancelaItemVendidoParcial(int numItem, double quantidade) override;
    void CancelaDescontoAcrescimoItem(int numItem, Variacao qual) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void CancelaDescontoAcrescimoSubTotal(Variacao qual) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void EstornaPagamento(const QString& codFormaPagtoEstornar, const QString& codFormaPagtoEfetivar, Currency valor,
                          const QByteArray& observacao) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void ImprimeCheque(const Cheque& cheque) override;
    void CancelaImpressaoCheque() override;

    // Non-fiscal documents and the printer's utilities (naofiscal.cpp)

    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void CancelaItemNaoFiscal(int numItem) override;
    void SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                  bool imprimeVinculado) override;
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void CancelaNaoFiscal() override;
    void NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto, const QString& obs,
                           int indiceBMP) override;
    void Sangria(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                 int indiceBMP) override;
    void Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                    int indiceBMP) override;
    void SegundaViaVinculado() override;
    void ReimpressaoVinculado() override;
    void IdentificaOperador(const QString& nome) override;
    void CortaPapel(bool corteParcial) override;
    bool DecodificaTexto(char operacao, const QString& texto, QString& resposta) override;

    // The day, reports and linked vouchers (relatorios.cpp)

    void LeituraX() override;
    QStringList LeituraXSerial() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;

    // The memories (memorias.cpp)

    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet& documentos) override;

    // The maker's library (arquivos.cpp)

    void EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos) override;
    void ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos, TVEVaECFFinalizaArqMFD finalidade,
                        TVEVaECFTipoContador tipoContador) override;
    void ArquivoMF_Binario_DLL(const QString& nomeArquivo) override;
    void ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo, const QString& inicial,
                                const QString& final) override;
    void ProgramarBitmapPromocional(int indice, const QString& arquivo, TVEVaAlinhamento alinhamento) override;
    void IdentificaPAF(const QString& nomeVersao, const QString& MD5) override;
    void PafMF_GerarCAT52(const Periodo& periodo, const QString& dirArquivos, const QString& numeroSerie) override;

    // Settings and the drawer (perifericos.cpp)

    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void MudaArredondamento(bool arredondar) override;
    void ImpactoAgulhas(int nivelForca) override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    bool VerificaFimImpressao(Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;
    void CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos) override;

private:
    /// FS-345 and older: the same ESC commands.
    bool ConjuntoAntigo() const { return !mfd_ && !FS2000(); }
    bool FS2000() const { return numVersao_ == "2000"; }
    int Versao() const;
    /// The FS-345 and what came after it, among the older models.
    bool GrupoFS345() const { return ConjuntoAntigo() && Versao() >= 345; }

    /// Where the models with registers keep what LerDado, LerTotal and DadosUltimaReducaoZ read.
    static Descritores TabelasMFD();
    QByteArray TentaEnviarComando(const QByteArray& cmd);
    QString NumVersao();
    void DetectarModelo();
    /// The reply to ESC 0xF4 of the older models, asked once until the totals move.
    const QByteArray& BlocoDeStatus();
    /// The reply when it begins with ':' and, if asked, the echo of the command; else nothing.
    QByteArray Consulta(QByteArrayView comando, bool comEco = false);
    /// The register's digits in cents.
    Currency Centavos(const QString& registrador);
    void ReiniciaDocumento();
    bool UsaPreVenda() const;
    /// An index above 5 raises; a text with a bar code prints no bitmap.
    void VerificaIndiceBMP(int& indiceBMP, const QByteArray& texto);
    /// Encoded, without the byte that closes a field, and cut when a size is given.
    QByteArray Texto(const QString& texto, qsizetype maximo = -1);
    QByteArray DadosDoConsumidor();
    QString UsuarioDoFS345();
    void Pagar(QByteArrayView comando, const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
               qsizetype maximo);
    void MovimentoDeCaixa(char comando, Currency valor, const QString& obs, int indiceBMP);
    void EmitirReducaoZ(const QByteArray& dataHora, bool cancelouCupom);
    QByteArray SemComandosDeImpressao(QByteArray texto) const;
    /// Loads and sets up the library, lends it the port for the call, and lets it go whatever happens.
    void PelaBiblioteca(const QString& pasta, const std::function<void(BibliotecaDaruma&)>& chamada);
    /// A reading taken as text, which ends with 0xFF CR, as lines without the printer's formatting.
    QStringList LinhasDaLeitura(const QByteArray& comando, int segundos);
    void MudarConfiguracao(int posicao, char valor);

    QString numVersao_;
    QString numCupom_, numCCF_, numCRO_, usuarioAtual_;
    int numUltimoItem_ = 0;
    Currency subTotal_;
    char arredonda_ = ' ';
    /// What remains to pay, once the coupon is subtotalled.
    std::optional<Currency> totalAPagar_;
    bool emPagamento_ = false;
    std::optional<TVEVaECFComprovantesNaoFiscais> cnfVinculados_;
    char tipoRel_ = ' ';
    bool esperaFFCR_ = false;
    TVEVaModelosDaruma modelo_ = TVEVaModelosDaruma::fsIndefinido;
    QString subModelo_;
    QByteArray ret244_;
    CodigosDaruma codigos_;
};

} // namespace velvora::ecf
