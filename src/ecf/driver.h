// The contract of a fiscal printer driver. A driver overrides what its printer can do; the rest gives a neutral
// value, is composed from other operations, or raises the not-implemented error before touching the printer.
// A QString argument is still text; a QByteArray is already in the printer's code page, with its tags translated.
#pragma once

#include "ecf/dados_reducao_z.h"
#include "ecf/kit/registradores.h"
#include "ecf/leituras.h"
#include "ecf/motor_de_comandos.h"
#include "ecf/respostas_comando.h"
#include "ecf/rodape.h"

#include <map>

namespace velvora::ecf {

class TVEVaECF;

enum class FaseDoCupom { Fechado, Venda, Pagamento };

/// The open coupon as the component saw it go. Few printers tell its phase before the first payment, and fewer what
/// has been paid.
struct CupomEmCurso {
    FaseDoCupom fase = FaseDoCupom::Fechado;
    Currency pago;
};

class TVEVaECFClass : public MotorDeComandos, public LeiturasECF {
public:
    /// Takes the component's port and resets its line settings; a driver's constructor then applies its own.
    explicit TVEVaECFClass(TVEVaECF& dono);
    /// For the emulated printer, which has no port and gets its component when it is linked to one.
    explicit TVEVaECFClass(Relogio& relogio);

    bool Ativo() const { return ativo_; }
    void SetAtivo(bool ativo) { ativo ? Ativar() : Desativar(); }
    /// An override calls this and then probes its printer.
    virtual void Ativar();
    virtual void Desativar();

    // What the model is like

    virtual int Colunas() const { return colunas_; }
    /// 0 for no limit.
    int NumMaxLinhasRodape() const { return numMaxLinhasRodape_; }
    const QString& RFDID() const { return rfdid_; }
    bool MFD() const { return mfd_; }
    bool Termica() const { return termica_; }
    /// The driver prints the consumer itself, so the component need not add it to the footer.
    bool IdentificaConsumidorRodape() const { return identificaConsumidorRodape_; }
    int DecimaisPreco() const { return decimaisPreco_; }
    int DecimaisQtd() const { return decimaisQtd_; }
    virtual void SetDecimaisPreco(int casas) { decimaisPreco_ = casas; }
    virtual void SetDecimaisQtd(int casas) { decimaisQtd_ = casas; }

    int PaginaDeCodigo = 0; ///< the code page's number; 0 prints without accents
    bool ArredondaItemMFD = false;
    TVEVaECFConsumidor Consumidor;
    TVEVaECFRodape InfoRodapeCupom;
    TVEVaECFDadosRZ DadosReducaoZClass;
    RespostasDeComando RespostasComando;

    // State, counters and totals

    const CupomEmCurso& Cupom() const { return cupom_; }
    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    virtual TVEVaECFEstado Estado() { return estado_; }
    virtual TotalGeral GrandeTotal() { return {}; }
    virtual int NumUltItem() { return 0; }
    virtual QDateTime DataHora() { return relogio_.Agora(); }
    virtual QDateTime DataMovimento() { return relogio_.Agora(); }
    virtual QDateTime DataHoraUltimaReducaoZ() { return {}; }
    /// When the firmware was recorded.
    virtual QDateTime DataHoraSB();
    virtual TVEVaECFTipoDocumento TipoUltimoDocumento() { return docNenhum; }
    virtual bool GavetaAberta() { return false; }
    virtual bool PoucoPapel() { return false; }
    virtual bool HorarioVerao() { return false; }
    virtual bool Arredonda() { return false; }
    virtual bool ChequePronto() { return true; }
    virtual bool ParamDescontoISSQN() { return !IM().trimmed().isEmpty(); }
    /// The figures of the open day, and of the last one closed, as TVEVaECFDadosRZ writes them.
    virtual QString DadosReducaoZ();
    virtual QString DadosUltimaReducaoZ();
    virtual QByteArray RetornaInfoECF(const QString& registrador);

    /// Raises unless the state is estLivre.
    virtual bool TestaPodeAbrirCupom();
    /// Brings the printer back to estLivre as far as it can. A pending Z is taken only with `reducao`.
    virtual void CorrigeEstadoErro(bool reducao = true);

    // Tables. Each is loaded on first use. An override of a Carrega calls the base, which starts the list anew, and
    // fills it. A search gives null for no match, and its pointer lasts until the list changes.

    TVEVaECFAliquotas& Aliquotas();
    virtual void CarregaAliquotas() { aliquotas_.emplace(); }
    virtual void LerTotaisAliquota();
    virtual void ProgramaAliquota(double aliquota, Tributo tipo = Tributo::ICMS, const QString& posicao = {});
    virtual TVEVaECFAliquota* AchaICMSIndice(const QString& indice);
    /// Of either tax when none is given.
    virtual TVEVaECFAliquota* AchaICMSAliquota(double aliquota, std::optional<Tributo> tipo);
    /// Turns "18", "18T", "T01", "FF" or "SN" into the printer's index. Null for a non-taxed totalizer.
    virtual TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS);

    TVEVaECFTotalizadoresNaoTributados& TotalizadoresNaoTributados();
    virtual void CarregaTotalizadoresNaoTributados();
    virtual void LerTotaisTotalizadoresNaoTributados();
    virtual TVEVaECFTotalizadorNaoTributado* AchaTotalizadorNaoTributadoIndice(const QString& indice);
    /// "F" adds F1, F2 and so on, but not FS1.
    Currency SomaTotalizadorNaoTributadoIndice(const QString& prefixo);

    TVEVaECFFormasPagamento& FormasPagamento();
    virtual void CarregaFormasPagamento() { formasPagamento_.emplace(); }
    virtual void LerTotaisFormaPagamento();
    /// The Programa operations leave in `descricao` what the printer kept.
    virtual void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado = true, const QString& posicao = {});
    virtual TVEVaECFFormaPagamento* AchaFPGIndice(const QString& indice);
    /// Without `buscaExata` the text is a prefix.
    virtual TVEVaECFFormaPagamento* AchaFPGDescricao(const QString& descricao, bool buscaExata = false,
                                                     bool ignorarCase = true, bool ignorarAcentos = false);

    TVEVaECFRelatoriosGerenciais& RelatoriosGerenciais();
    virtual void CarregaRelatoriosGerenciais() { relatoriosGerenciais_.emplace(); }
    virtual void LerTotaisRelatoriosGerenciais();
    virtual void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao = {});
    virtual TVEVaECFRelatorioGerencial* AchaRGIndice(const QString& indice);
    virtual TVEVaECFRelatorioGerencial* AchaRGDescricao(const QString& descricao, bool buscaExata = false,
                                                        bool ignorarCase = true);

    TVEVaECFComprovantesNaoFiscais& ComprovantesNaoFiscais();
    virtual void CarregaComprovantesNaoFiscais() { comprovantesNaoFiscais_.emplace(); }
    virtual void LerTotaisComprovanteNaoFiscal();
    virtual void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo = {},
                                              const QString& posicao = {});
    virtual TVEVaECFComprovanteNaoFiscal* AchaCNFIndice(const QString& indice);
    virtual TVEVaECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& descricao, bool buscaExata = false,
                                                           bool ignorarCase = true);
    virtual TVEVaECFComprovanteNaoFiscal* AchaCNFFormaPagamento(const QString& codFPG);

    TVEVaECFUnidadesMedida& UnidadesMedida();
    virtual void CarregaUnidadesMedida() { unidadesMedida_.emplace(); }
    virtual void ProgramaUnidadeMedida(QString& descricao);
    virtual TVEVaECFUnidadeMedida* AchaUMDIndice(const QString& indice);
    virtual TVEVaECFUnidadeMedida* AchaUMDDescricao(const QString& descricao);

    // The fiscal coupon

    virtual void AbreCupom();
    virtual void LegendaInmetroProximoItem();
    virtual void VendeItem(const ItemDeVenda& item);
    virtual void VendeItemEx(const ItemDeVenda& item, const TributacaoDoItem& tributacao);
    /// Item 0 is the last one.
    virtual void DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem = 0);
    virtual void CancelaItemVendido(int numItem);
    virtual void CancelaItemVendidoParcial(int numItem, double quantidade);
    virtual void CancelaDescontoAcrescimoItem(int numItem, Variacao qual);
    /// A negative amount is a discount.
    virtual void SubtotalizaCupom(Currency descontoAcrescimo = {}, const QByteArray& mensagemRodape = {});
    virtual void CancelaDescontoAcrescimoSubTotal(Variacao qual);
    virtual void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao = {},
                                 bool imprimeVinculado = false, int codMeioPagamento = 0);
    virtual void EstornaPagamento(const QString& codFormaPagtoEstornar, const QString& codFormaPagtoEfetivar,
                                  Currency valor, const QByteArray& observacao = {});
    virtual void FechaCupom(const QByteArray& observacao = {}, int indiceBMP = 0);
    /// COO 0 is the open coupon, or the last one.
    virtual void CancelaCupom(int numCOOCancelar = 0);

    // Non-fiscal vouchers

    virtual void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& nome = {}, const QString& endereco = {});
    virtual void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs = {});
    virtual void CancelaItemNaoFiscal(int numItem);
    virtual void SubtotalizaNaoFiscal(Currency descontoAcrescimo = {}, const QByteArray& mensagemRodape = {});
    virtual void EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor,
                                          const QByteArray& observacao = {}, bool imprimeVinculado = false);
    virtual void FechaNaoFiscal(const QByteArray& observacao = {}, int indiceBMP = 0);
    virtual void CancelaNaoFiscal();
    /// These three go back through the component, so their observation is still text, with its tags.
    virtual void NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto,
                                   const QString& obs = {}, int indiceBMP = 0);
    virtual void Sangria(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                         int indiceBMP = 0);
    virtual void Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF,
                            const QString& descricaoFPG, int indiceBMP = 0);

    // Management reports and linked vouchers

    virtual void AbreRelatorioGerencial(int indice = 0);
    virtual void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP = 0);
    virtual void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto,
                                    const QString& codComprovanteNaoFiscal, Currency valor);
    virtual void LinhaCupomVinculado(const QByteArray& linha);
    virtual void SegundaViaVinculado();
    virtual void ReimpressaoVinculado();
    /// How many vouchers were reversed.
    virtual int EstornaCCD(bool todos = true);
    virtual void FechaRelatorio();
    /// 0 means LinhasEntreCupons.
    virtual void PulaLinhas(int numLinhas = 0);
    virtual void CortaPapel(bool corteParcial = false);
    virtual void PreparaTEF();
    /// A whole document, from opening to closing, with a pause between its copies.
    void RelatorioGerencial(const QStringList& relatorio, int vias = 1, int indice = 0);
    void CupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                        Currency valor, const QStringList& relatorio, int vias = 1);

    // The day, and the memories

    virtual void LeituraX();
    virtual QStringList LeituraXSerial();
    /// The time, when given, lets the printer adjust its clock.
    virtual void ReducaoZ(const QDateTime& dataHora = {});
    virtual void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada = false);
    virtual QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada = false);
    virtual QStringList LeituraMFDSerial(const Intervalo& intervalo,
                                         const TVEVaECFTipoDocumentoSet& documentos = {docTodos});
    virtual void EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                const TVEVaECFTipoDocumentoSet& documentos = {docTodos});
    /// `tipoContador` says what a Faixa counts.
    virtual void ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                const TVEVaECFTipoDocumentoSet& documentos = {docTodos},
                                TVEVaECFFinalizaArqMFD finalidade = finMFD, TVEVaECFTipoContador tipoContador = tpcCOO);
    virtual void ArquivoMF_Binario_DLL(const QString& nomeArquivo);
    virtual void ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo,
                                        const QString& inicial = {}, const QString& final = {});
    /// One file for each day.
    virtual void PafMF_GerarCAT52(const Periodo& periodo, const QString& dirArquivos, const QString& numeroSerie = {});

    // Peripherals and settings

    virtual void AbreGaveta();
    virtual void ImprimeCheque(const Cheque& cheque);
    virtual void CancelaImpressaoCheque();
    virtual QByteArray LeituraCMC7();
    virtual void MudaHorarioVerao();
    virtual void MudaHorarioVerao(bool horarioVerao);
    virtual void MudaArredondamento(bool arredondar);
    virtual void ImpactoAgulhas(int nivelForca);
    virtual void IdentificaOperador(const QString& /*nome*/) {}
    virtual void IdentificaPAF(const QString& nomeVersao, const QString& MD5);
    virtual bool DecodificaTexto(char operacao, const QString& texto, QString& resposta);
    virtual void ProgramarBitmapPromocional(int indice, const QString& arquivo,
                                            TVEVaAlinhamento alinhamento = alCentro);

    // Text

    virtual QByteArray TraduzirTag(const QByteArray& /*tag*/) { return {}; }
    virtual QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo);
    virtual bool PossuiTagCodBarra(const QString& texto);
    virtual QByteArray CodificarPaginaDeCodigoECF(const QString& texto);
    virtual QString DecodificarPaginaDeCodigoECF(const QByteArray& bytes);
    const TVEVaECFConfigBarras& ConfigBarras() const;

protected:
    /// The component: steps that go through it get its checks, events and records.
    TVEVaECF& Owner() const;

    virtual void ImprimeRelatorioGerencialLista(const QStringList& relatorio, int vias, int indice);
    virtual void ImprimeCupomVinculadoLista(const QStringList& relatorio, int vias);
    /// Sends `comando` and one padded line at a time.
    void ImprimirLinhaALinha(const QByteArray& texto, const QByteArray& comando);
    /// Starts DadosReducaoZClass anew, with the printer's identity.
    void PreparaDadosReducaoZ();
    /// Raises unless the port is a serial one.
    void ExigirPortaSerial() const;
    /// A value that stays the same while the printer is connected, such as its number, version, serial or submodel:
    /// read once, and forgotten at the next activation. An empty value is read again.
    QString Lembrado(Dado dado, const std::function<QString()>& ler);
    /// For a reply that brings several such values at once.
    void Lembrar(Dado dado, const QString& valor);
    /// For a counter kept so that an operation moves, as a Z moves the CRZ: the next reading asks again.
    void Esquecer(Dado dado) { lembrados_.erase(dado); }

    /// What a cash movement does without, for a printer that refuses it there: its subtotal and payment, on any
    /// failure, or its closing message, on these codes or on any failure.
    struct RecusasDoNaoFiscal {
        bool pagamento = false;
        QStringList observacao;
        bool qualquerObservacao = false;
    };
    RecusasDoNaoFiscal naoFiscalTolera_;

    /// The tables from which LerDado, LerTotal and DadosUltimaReducaoZ answer, before their own defaults. The number,
    /// store, serials, version and submodel that a row gives are read once for each activation.
    Descritores descritores_;
    /// The fields of the reply to a query that the tables name.
    virtual QByteArrayList CamposDaConsulta(const QByteArray& consulta);
    using CamposJaLidos = std::function<const QByteArrayList&(const QByteArray& consulta)>;
    /// Adds to the last Z what its table cannot say, such as its rates or the day that it closed. `campos` gives the
    /// replies to the table's queries without asking again.
    virtual void CompletarUltimaReducaoZ(TVEVaECFDadosRZ& /*z*/, const CamposJaLidos& /*campos*/) {}
    /// The field that `onde` names, as text. Raises when the reply lacks it.
    QString TextoDe(const QByteArrayList& campos, const Onde& onde);

    bool ativo_ = false;
    TVEVaECFEstado estado_ = estNaoInicializada;
    int colunas_ = 48;
    int numMaxLinhasRodape_ = 8;
    int decimaisPreco_ = 3;
    int decimaisQtd_ = 3;
    QString rfdid_;
    bool mfd_ = false;
    bool termica_ = false;
    bool identificaConsumidorRodape_ = false;

    std::optional<TVEVaECFAliquotas> aliquotas_;
    std::optional<TVEVaECFTotalizadoresNaoTributados> totalizadoresNaoTributados_;
    std::optional<TVEVaECFFormasPagamento> formasPagamento_;
    std::optional<TVEVaECFRelatoriosGerenciais> relatoriosGerenciais_;
    std::optional<TVEVaECFComprovantesNaoFiscais> comprovantesNaoFiscais_;
    std::optional<TVEVaECFUnidadesMedida> unidadesMedida_;

private:
    friend class TVEVaECF;

    void Vincular(TVEVaECF* dono);
    template <typename Lista>
    Lista& Carregada(std::optional<Lista>& lista, void (TVEVaECF::*carregar)());
    void ImprimirSobEspera(const std::function<void()>& impressao);
    void ImprimirVias(const QString& documento, int vias, const std::function<void()>& imprimirVia);
    QString ReducoesRestantesNaLeituraX();
    void ColetarTabelasDaReducaoZ();
    void Atribuir(auto& destino, const QByteArrayList& campos, const Onde& onde);

    TVEVaECF* dono_ = nullptr;
    std::map<Dado, QString> lembrados_;
    CupomEmCurso cupom_; ///< kept by the component
};

} // namespace velvora::ecf
