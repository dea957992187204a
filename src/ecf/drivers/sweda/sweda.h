// The driver of the Sweda fiscal printers of the 7000, 9000 and ST families. Every command is a text framed by
// ESC "." and "}", every reply a text from "." to "}". The model letter and the firmware's version make one of five
// generations, which change the layout of some commands, the time the slow ones get, and the readings available.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/sweda/protocolo.h"

#include <QDateTime>

namespace velvora::ecf {

using sweda::TVEVaECFSwedaVersao;

class BibliotecaSweda;

class TVEVaECFSweda : public TVEVaECFClass {
public:
    explicit TVEVaECFSweda(TVEVaECF& dono);
    ~TVEVaECFSweda() override;

    // The link (sweda.cpp)

    void Ativar() override;
    /// Detected on first asking.
    TVEVaECFSwedaVersao VersaoSweda();
    char ModeloSweda() const { return modeloSweda_; }
    /// The lines of a command whose answer comes in parts, each asked for with "++".
    QByteArrayList LeRespostaLonga(const QByteArray& cmd);
    void AguardaEstado(std::initializer_list<TVEVaECFEstado> estados, int milissegundos);
    /// Reads and drops what is still arriving.
    void LimpaBuffer(const QString& origem);

    // State, counters and totals (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    int NumUltItem() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    QDateTime DataHoraSB() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool Arredonda() override { return arredonda_; }
    bool ChequePronto() override;

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override { CarregaRelatoriosGerenciais(); }
    void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;
    TVEVaECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& descricao, bool buscaExata,
                                                   bool ignorarCase) override;

    // The documents (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void CancelaDescontoAcrescimoSubTotal(Variacao qual) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;

    // Reports, vouchers, readings and the peripherals (relatorios.cpp)

    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void FechaRelatorio() override;
    void PulaLinhas(int numLinhas = 0) override;
    void CortaPapel(bool corteParcial) override;
    void LeituraX() override;
    QStringList LeituraXSerial() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet& documentos) override;
    void ImprimeCheque(const Cheque& cheque) override;
    void CancelaImpressaoCheque() override;
    QByteArray LeituraCMC7() override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void CorrigeEstadoErro(bool reducao = true) override;
    void IdentificaPAF(const QString& nomeVersao, const QString& MD5) override;

    // The maker's library (memorias.cpp)

    void EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos) override;
    void ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos, TVEVaECFFinalizaArqMFD finalidade,
                        TVEVaECFTipoContador tipoContador) override;
    void ArquivoMF_Binario_DLL(const QString& nomeArquivo) override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    bool VerificaFimImpressao(Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;
    void ImprimeRelatorioGerencialLista(const QStringList& relatorio, int vias, int indice) override;
    void ImprimeCupomVinculadoLista(const QStringList& relatorio, int vias) override;

private:
    using enum TVEVaECFSwedaVersao;

    static Descritores Tabelas();
    QString NumVersao();
    bool ST() { return VersaoSweda() == swdST; }
    /// Generations A and B.
    bool Antiga() { return VersaoSweda() <= swdB; }
    /// Firmware "1.1" of generation B closes its documents in its own way.
    bool B11();
    /// A caller's text in the printer's code page, without the frame's own bytes.
    QByteArray Texto(const QString& texto);
    QByteArray Texto(const QByteArray& texto) { return sweda::SemControlesSweda(texto); }
    /// The reply when it answers an information ("C") or table ("T") query of that group; else nothing.
    QByteArray Consulta(const QByteArray& comando);
    /// A counter's digits, asking up to three times while the reply brings none.
    QString Contador(const QByteArray& consulta, int posicao, int tamanho, int digitos);
    /// The characters of the status and coupon reply "28" around its "!", and where that stands (0 without one).
    struct Situacao {
        QByteArray resposta;
        qsizetype p = 0;
        QByteArray Em(qsizetype posicao, qsizetype tamanho) const;
        Currency Valor(qsizetype posicao) const;
    };
    Situacao LerSituacao();
    /// Sends with the wait for printing on.
    QByteArray Imprimir(const QByteArray& cmd, int timeOut = 0);
    void Ler(const QByteArray& cmd, int timeOut);
    /// An amount, price or quantity too long for its field raises before anything is sent.
    static QByteArray Z(Decimal valor, int largura, int casas = 0);
    /// Checks the library's companion and drops its settings file before every route; binds it once.
    void PrepararBiblioteca();
    void PelaBiblioteca(const std::function<void()>& chamada);

    QString numVersao_, numCRO_, subModeloECF_, numECF_;
    char modeloSweda_ = ' ';
    bool arredonda_ = false;
    int vinculado_ = 0;
    QByteArray oldSeq_;
    Currency totalPago_{-1};
    QByteArray cmdVinculado_;
    TVEVaECFSwedaVersao versaoSweda_ = swdNenhum;
    std::optional<Prazo> esperaMinima_;
    bool emVinculado_ = false;
    /// The total of the last item sold, for a percentage on it.
    std::optional<Currency> totalUltimoItem_;
    std::unique_ptr<BibliotecaSweda> biblioteca_;
};

} // namespace velvora::ecf
