// The driver of Bematech fiscal printers, of both generations: the older ones, whose commands begin with ESC and whose
// replies carry two status bytes, and those with a detail memory, whose commands begin with FS and whose replies add a
// third status of 16 bits. Activation finds which one is at the end of the line.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/bematech/biblioteca_bematech.h"
#include "ecf/drivers/bematech/protocolo.h"
#include "ecf/drivers/bematech/tags.h"
#include "ecf/kit/modelos_cheque.h"

namespace velvora::ecf {

class TVEVaECFBematech : public TVEVaECFClass {
public:
    explicit TVEVaECFBematech(TVEVaECF& dono);
    ~TVEVaECFBematech() override;

    /// The cheque layouts, read at each cheque.
    QString ArquivoModelosCheque = "modeloscheque.dat";
    /// The two keys with which the library signs the memory files. They are the shop's to set, and never logged.
    QString ChaveArquivoMFD1, ChaveArquivoMFD2;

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

    // The fiscal coupon (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void VendeItemEx(const ItemDeVenda& item, const TributacaoDoItem& tributacao) override;
    void DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem) override;
    void CancelaItemVendido(int numItem) override;
    void CancelaDescontoAcrescimoItem(int numItem, Variacao qual) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;

    // Reports, linked and non-fiscal vouchers (relatorios.cpp)

    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override;
    void FechaRelatorio() override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                  bool imprimeVinculado) override;
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void CancelaNaoFiscal() override;
    void NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto, const QString& obs,
                           int indiceBMP) override;

    // The day and the settings (jornada.cpp)

    void LeituraX() override;
    QStringList LeituraXSerial() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void MudaArredondamento(bool arredondar) override;
    void IdentificaPAF(const QString& nomeVersao, const QString& MD5) override;
    void CortaPapel(bool corteParcial) override;
    void CorrigeEstadoErro(bool reducao) override;

    // The memories, cheques and needles (memorias.cpp)

    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet& documentos) override;
    void ImprimeCheque(const Cheque& cheque) override;
    void CancelaImpressaoCheque() override;
    bool ChequePronto() override;
    void ImpactoAgulhas(int nivelForca) override;

    // The maker's library (rotas_da_biblioteca.cpp)

    void EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos) override;
    void ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos, TVEVaECFFinalizaArqMFD finalidade,
                        TVEVaECFTipoContador tipoContador) override;
    void ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo, const QString& inicial,
                                const QString& final) override;
    void ArquivoMF_Binario_DLL(const QString& nomeArquivo) override;
    void PafMF_GerarCAT52(const Periodo& periodo, const QString& dirArquivos, const QString& numeroSerie) override;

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

    int VersaoInteira();
    void VenderComArredondamento(const ItemDeVenda& item, const QByteArray& descricao, const QByteArray& unidade);
    void VenderCompleto(const ItemDeVenda& item, const QByteArray& descricao, const QByteArray& unidade);
    void VenderSimples(const ItemDeVenda& item, const QByteArray& descricao, const QByteArray& unidade);
    void ImprimirEmBlocos(const QByteArray& linha, char prefixo, bool pularQuebraDoCorte);
    void EsquecerNaoFiscal();

    QString ArquivoIniDaBiblioteca() const;
    void ConfiguraINIDLL(const QString& porta, const QString& pasta);
    void AbrePortaDLL(const QString& porta, const QString& pasta);
    void FechaPortaDLL();
    /// Lends the port to the library for the call, which finds the user in usuarioDaBiblioteca_.
    void PelaBiblioteca(const QString& pasta, const std::function<void(BibliotecaBematech&)>& chamada);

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
    TVEVaCHQModelos modelosCheque_;
    std::optional<BibliotecaBematech> biblioteca_;
    QByteArray usuarioDaBiblioteca_;
    QByteArray PAF_; ///< the identification last sent
    /// On the older printers, the non-fiscal voucher being gathered.
    struct NaoFiscalReunido {
        QString codCNF, codFPG;
        Currency valor;
    } naoFiscal_;
};

} // namespace velvora::ecf
