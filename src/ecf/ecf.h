// The fiscal printer as the program sees it. It owns the port and the driver of the chosen model. Each operation
// checks its arguments, turns text and tags into the printer's bytes, calls the driver and tells the RFD writer.
// What needs none of that (searches, programming, cheques, memory files) is asked of ECF() directly.
#pragma once

#include "ecf/acessorios.h"
#include "ecf/device/tags.h"
#include "ecf/driver.h"

namespace velvora::ecf {

struct TVEVaAAC;
struct TVEVaECFInfoPaf;

/// The name of a printer's daily file: "BE112345.PCH" for 25/12/2017. It never holds a path separator.
QString NomeArqCAT52(const QString& RFDID, const QString& numeroSerie, QDate data);

class TVEVaECF : public LeiturasECF {
public:
    TVEVaECF(Relogio& relogio, Prompts& prompts);
    ~TVEVaECF() override;

    TVEVaECFModelo Modelo() const { return modelo_; }
    /// Resets the port's line settings to the model's, so set those afterwards. Refused while active.
    void SetModelo(TVEVaECFModelo modelo);
    /// The same, with a driver that was made for this component elsewhere.
    void SetModelo(TVEVaECFModelo modelo, std::unique_ptr<TVEVaECFClass> driver);
    TVEVaECFClass& ECF() const { return *driver_; }
    /// They outlast a change of model; the reference does not.
    AjustesECF& Ajustes() const { return *driver_; }
    TVEVaDevice& Device() { return device_; }
    Relogio& RelogioEmUso() const { return relogio_; }
    Prompts& PromptsEmUso() const { return prompts_; }

    /// Neither is owned, and neither can change while the component is active.
    EmuladorECF* ECFVirtual() const { return emulador_; }
    void SetECFVirtual(EmuladorECF* emulador);
    EscritorRFD* RFD() const { return rfd_; }
    void SetRFD(EscritorRFD* rfd);

    bool Ativo() const { return ativo_; }
    /// With an empty port name, or "procurar", tries every serial port.
    void Ativar();
    void Desativar();

    TVEVaECFConfigBarras ConfigBarras;
    TVEVaAAC* AAC = nullptr; ///< not owned
    /// Around every operation that prints, with its name. OnErro gives true to take the failure upon itself.
    std::function<void(const QString&operacao)> OnAntes, OnDepois;
    std::function<bool(const QString& operacao, const Erro& erro)> OnErro;

    // Readings

    QString ModeloStr() const { return driver_->ModeloStr(); }
    QString RFDID() const { return driver_->RFDID(); }
    bool MFD() const { return driver_->MFD(); }
    int Colunas() const { return driver_->Colunas(); }
    TVEVaECFConsumidor& Consumidor() const { return driver_->Consumidor; }
    TVEVaECFRodape& InfoRodapeCupom() const { return driver_->InfoRodapeCupom; }

    QString LerDado(Dado dado) override { return Passo(NomeDe(dado)).LerDado(dado); }
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() { return ativo_ ? Passo("Estado").Estado() : driver_->Estado(); }
    TotalGeral GrandeTotal() { return Passo("GrandeTotal").GrandeTotal(); }
    QDateTime DataHora() { return Passo("DataHora").DataHora(); }
    QDateTime DataMovimento() { return Passo("DataMovimento").DataMovimento(); }
    QDateTime DataHoraUltimaReducaoZ() { return Passo("DataHoraUltimaReducaoZ").DataHoraUltimaReducaoZ(); }
    TVEVaECFTipoDocumento TipoUltimoDocumento() { return Passo("TipoUltimoDocumento").TipoUltimoDocumento(); }
    QString DadosReducaoZ() { return Passo("DadosReducaoZ").DadosReducaoZ(); }
    QString DadosUltimaReducaoZ() { return Passo("DadosUltimaReducaoZ").DadosUltimaReducaoZ(); }
    /// Whether item totals are rounded rather than truncated.
    bool Arredonda();
    QByteArray RetornaInfoECF(const QString& registrador);

    // Tables

    const TVEVaECFAliquotas& Aliquotas() const { return driver_->Aliquotas(); }
    const TVEVaECFFormasPagamento& FormasPagamento() const { return driver_->FormasPagamento(); }
    const TVEVaECFComprovantesNaoFiscais& ComprovantesNaoFiscais() const { return driver_->ComprovantesNaoFiscais(); }
    const TVEVaECFRelatoriosGerenciais& RelatoriosGerenciais() const { return driver_->RelatoriosGerenciais(); }
    /// A load that fails leaves no half-read table behind.
    void CarregaAliquotas();
    void CarregaTotalizadoresNaoTributados();
    void CarregaFormasPagamento();
    void CarregaRelatoriosGerenciais();
    void CarregaComprovantesNaoFiscais();
    void CarregaUnidadesMedida();
    void LerTotaisAliquota() { Passo("LerTotaisAliquota").LerTotaisAliquota(); }
    void LerTotaisFormaPagamento() { Passo("LerTotaisFormaPagamento").LerTotaisFormaPagamento(); }
    void LerTotaisComprovanteNaoFiscal() { Passo("LerTotaisComprovanteNaoFiscal").LerTotaisComprovanteNaoFiscal(); }

    // The fiscal coupon. In a closing text "|" starts a new line.

    void AbreCupom(const QString& CPF_CNPJ = {}, const QString& nome = {}, const QString& endereco = {});
    void VendeItem(ItemDeVenda item);
    void DescontoAcrescimoItemAnterior(AjusteDeItem ajuste, int numItem = 0);
    void CancelaItemVendido(int numItem);
    /// A negative amount is a discount. The message closes the coupon when FechaCupom gets none.
    void SubtotalizaCupom(Currency descontoAcrescimo = {}, const QString& mensagemRodape = {});
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QString& observacao = {},
                         bool imprimeVinculado = false, int codMeioPagamento = 0);
    void FechaCupom(const QString& observacao = {}, int indiceBMP = 0);
    void CancelaCupom(int numCOOCancelar = 0);

    // Non-fiscal vouchers

    void AbreNaoFiscal(const QString& CPF_CNPJ = {}, const QString& nome = {}, const QString& endereco = {});
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QString& obs = {});
    void SubtotalizaNaoFiscal(Currency descontoAcrescimo = {}, const QString& mensagemRodape = {});
    void EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QString& observacao = {},
                                  bool imprimeVinculado = false);
    void FechaNaoFiscal(const QString& observacao = {}, int indiceBMP = 0);
    void CancelaNaoFiscal();
    void Sangria(Currency valor, const QString& obs = {}, const QString& descricaoCNF = "SANGRIA",
                 const QString& descricaoFPG = "DINHEIRO", int indiceBMP = 0);
    void Suprimento(Currency valor, const QString& obs = {}, const QString& descricaoCNF = "SUPRIMENTO",
                    const QString& descricaoFPG = "DINHEIRO", int indiceBMP = 0);

    // Management reports and linked vouchers

    void AbreRelatorioGerencial(int indice = 0);
    void LinhaRelatorioGerencial(const QString& linha, int indiceBMP = 0);
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor);
    void LinhaCupomVinculado(const QString& linha);
    void FechaRelatorio();
    int EstornaCCD(bool todos = true);
    void PulaLinhas(int numLinhas = 0);
    void CortaPapel(bool corteParcial = false);
    void RelatorioGerencial(const QStringList& relatorio, int vias = 1, int indice = 0);
    void CupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                        Currency valor, const QStringList& relatorio, int vias = 1);
    void PafMF_RelParametrosConfiguracao(const TVEVaECFInfoPaf& infoPafECF, int indiceRelatorio = 1);

    // The day, and the memories

    void LeituraX();
    void ReducaoZ(const QDateTime& dataHora = {});
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada = false);
    void LeituraMFDSerial(const Intervalo& intervalo, const QString& nomeArquivo,
                          const TVEVaECFTipoDocumentoSet& documentos = {docTodos});
    void CorrigeEstadoErro(bool reducao = true);

    /// The text in the printer's code page, with its tags turned into the printer's commands.
    QByteArray DecodificarTagsFormatacao(const QString& texto);

private:
    friend class EmuladorECF;
    friend class EscritorRFD;

    void RecusarSeAtivo(const QString& mensagem) const;
    void Instalar(TVEVaECFModelo modelo, TVEVaECFClass& driver, std::unique_ptr<TVEVaECFClass> proprio);
    void LigarEmulador(EmuladorECF* emulador);
    void AtivarNaPortaQueResponder();

    /// The driver, with the step named for its log. Raises unless the component is active.
    TVEVaECFClass& Passo(const QString& descricao);
    /// Whether it was carried out: false when OnErro took a failure upon itself.
    bool Executar(const QString& operacao, const QStringList& argumentos, const std::function<void()>& acao);
    template <typename Lista>
    void Carregar(const char* passo, void (TVEVaECFClass::*carregar)(), std::optional<Lista>& lista);

    /// Null unless a writer is linked and active.
    EscritorRFD* RFDAtivo() const { return rfd_ && rfd_->Ativo() ? rfd_ : nullptr; }
    void VerificarRFD() const;
    void RegistrarDocumento(const QString& denominacao);
    void RegistrarCancelamento(int COO);
    void MovimentarCaixa(const QString& operacao, Currency valor, const QString& descricaoFPG,
                         const std::function<void()>& acao);
    QString ResolverAliquota(ItemDeVenda& item);
    void Pagar(const QString& operacao, const QString& codFormaPagto, Currency valor, QString observacao,
               bool imprimeVinculado,
               const std::function<void(const QString& codigo, Currency valor, const QByteArray& observacao)>& pagar);
    void EsquecerDocumento();

    void RegistrarTags();
    QByteArray TraduzirTag(const QByteArray& tag);
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo);
    QStringList LinhasNaLargura(const QString& texto) const;
    QByteArray TextoDeRodape(QString texto);
    QByteArrayList BlocosDeRelatorio(const QString& texto);

    Relogio& relogio_;
    Prompts& prompts_;
    TVEVaDevice device_;
    TVEVaTagProcessor tags_;
    TVEVaECFModelo modelo_ = ecfNenhum;
    std::unique_ptr<TVEVaECFClass> driverProprio_;
    TVEVaECFClass* driver_; ///< our own, or the emulator's
    EmuladorECF* emulador_ = nullptr;
    EscritorRFD* rfd_ = nullptr;
    bool ativo_ = false;
    QString mensagemRodape_;
    int documentosRegistrados_ = 0;
};

} // namespace velvora::ecf
