// The driver of Epson fiscal printers, over a serial port or, on the port "USB", through the maker's library.
// A command that is sent again keeps its sequence byte, by which the printer knows not to carry it out twice.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/epson/biblioteca_epson.h"
#include "ecf/drivers/epson/tags.h"
#include "ecf/kit/respostas_guardadas.h"

namespace velvora::ecf {

class TVEVaECFEpson : public TVEVaECFClass {
public:
    using Comando = TVEVaECFEpsonComando;
    using RespostaEpson = TVEVaECFEpsonResposta;

    explicit TVEVaECFEpson(TVEVaECF& dono);
    ~TVEVaECFEpson() override;

    bool VerificaChecksum = true;
    QString ArquivoPosCheque = "poscheque.dat";

    // The link (epson.cpp)

    void Ativar() override;
    void Desativar() override;
    /// The last reply, for those who send a command as text through EnviaComando.
    const RespostaEpson& EpsonResposta() const { return resposta_; }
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
    TVEVaECFTipoDocumento TipoUltimoDocumento() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool ParamDescontoISSQN() override;

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override { CarregaAliquotas(); }
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;
    TVEVaECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& descricao, bool buscaExata,
                                                   bool ignorarCase) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override { CarregaRelatoriosGerenciais(); }
    void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao) override;

    // The fiscal coupon and non-fiscal vouchers (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem) override;
    void CancelaItemVendido(int numItem) override;
    void CancelaDescontoAcrescimoItem(int numItem, Variacao qual) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void CancelaItemNaoFiscal(int numItem) override;
    void SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                  bool imprimeVinculado) override;
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void CancelaNaoFiscal() override;
    void Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                    int indiceBMP) override;

    // Management reports and linked vouchers (relatorios.cpp)

    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    int EstornaCCD(bool todos) override;
    void FechaRelatorio() override;
    void PulaLinhas(int numLinhas) override;
    void CortaPapel(bool corteParcial) override;

    // The day (jornada.cpp)

    void LeituraX() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void CorrigeEstadoErro(bool reducao) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void IdentificaOperador(const QString& nome) override;
    void IdentificaPAF(const QString& nomeVersao, const QString& MD5) override;

    // The memories (memorias.cpp)

    QStringList LeituraXSerial() override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    void EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos) override;
    void ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos, TVEVaECFFinalizaArqMFD finalidade,
                        TVEVaECFTipoContador tipoContador) override;
    void ArquivoMF_Binario_DLL(const QString& nomeArquivo) override;
    void ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo, const QString& inicial,
                                const QString& final) override;

    // The drawer and cheques (perifericos.cpp)

    void AbreGaveta() override;
    bool ChequePronto() override;
    void ImprimeCheque(const Cheque& cheque) override;
    void CancelaImpressaoCheque() override;
    QByteArray LeituraCMC7() override;

protected:
    /// Always gives an empty text: the reply is EpsonResposta.
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    /// The exchange of one command, over the line or through the library.
    RespostaEpson Trocar(const Comando& comando);
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;
    void CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos) override;

private:
    /// Where, among the fields of a block of a reading, the printer says whether another follows.
    enum class AvisoDeContinuacao { NoSegundoCampo, NoUltimoCampo };

    RespostaEpson Enviar(const Comando& comando);
    /// For a command that changes what the queries answer. The reply's fields are kept under those names.
    RespostaEpson Alterar(const Comando& comando, const QStringList& campos = {});
    /// A query that is asked once, and again only after a change.
    RespostaEpson Consultar(const QByteArray& comando);
    void LimpaCache();
    /// Encoded, and then cut.
    QByteArray Campo(const QString& texto, qsizetype maximo);

    void TrocarPelaSerial(const Comando& comando);
    void EsperarACK();
    bool AceitarBloco(const QByteArray& bloco);
    void IdentificarImpressora();
    void LeParametrosECF();
    BibliotecaEpson& CarregaFuncoesDLL();

    static Descritores Tabelas();
    QString LeIdentificacaoECF(qsizetype indice);
    Currency LerSubtotal();
    TVEVaECFEstado EstadoDoDocumento(const RespostaEpson& status);
    /// These printers have their own name for a cash supply.
    static QString NomeDoComprovante(const QString& descricao);
    int QuantasFormasDePagamento();
    int PosicaoParaFormaDePagamento(const QString& pedida);
    void ColetarAliquotasDaZ(const QByteArrayList& campos, Tributo tributo);
    void EmitirReducaoZ(const QDateTime& dataHora);

    void EnviaConsumidor(const QByteArray& extensao);
    void EnviaRodape(const QByteArray& observacao);
    void EnviaIdentificacaoPAF();
    void AjustarSubtotal(const QByteArray& comando, Currency descontoAcrescimo);
    void Pagar(const QByteArray& comando, const QString& codFormaPagto, Currency valor, const QByteArray& observacao);

    QStringList LerEmBlocos(const Comando& primeiro, const Comando& seguinte, AvisoDeContinuacao aviso);
    void ComPortaDaBiblioteca(const std::function<void()>& chamada);
    void GerarArquivoDeTexto(const TrechoEpson& trecho, const ConteudoEpson& conteudo, const QString& sufixo,
                             const QString& nomeArquivo);
    void GerarBinario(const QString& funcao, const QString& nomeArquivo,
                      const std::function<void(BibliotecaEpson&)>& obter);

    std::optional<BibliotecaEpson> biblioteca_;
    bool usarDLL_ = false;
    SequenciaEpson sequencia_;
    RespostaEpson resposta_;
    bool comecouSemACK_ = false; ///< the reply's STX was read in place of the acknowledgement

    bool tentaDetectarVelocidade_ = true;
    bool ehFBIII_ = false;
    bool imprimeCheque_ = false;
    bool leituraCMC7_ = false;

    RespostasGuardadas<RespostaEpson> consultas_;
    RespostasGuardadas<RespostaEpson> cadastro_; ///< the shop's data, kept until the next activation

    QByteArray PAF1_, PAF2_;
    EstiloEpson estilo_;
};

} // namespace velvora::ecf
