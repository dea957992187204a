// The driver of the fiscal printers that speak ESC/ECF, whatever their maker. The maker's name, which the printer
// gives at activation, switches on what a Bematech, Daruma or Epson printer does apart.
//
// Over a serial port the driver synchronises the sequence, sends the frame, and after the acknowledgement asks for
// the reply block by block. The figures of the open coupon are kept in a small file, so that they survive a restart.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/epson/tags.h"
#include "ecf/drivers/escecf/biblioteca_escecf.h"
#include "ecf/drivers/escecf/erros.h"
#include "ecf/drivers/escecf/protocolo.h"

namespace velvora::ecf {

/// Where the serial link stands: in step with the printer or not, and how the exchange in course goes.
struct TVEVaECFEscECFProtocolo {
    quint8 sequencia = 0; ///< of the next frame
    bool sincronizado = false;
    bool reenviandoAposErro = false; ///< the one resend after a protocol error

    // The exchange in course
    quint8 comando = 0;
    quint8 sequenciaEnviada = 0;
    bool ack = false;
    int falhas = 0;
    int ocupada = 0;  ///< busy answers after the acknowledgement
    quint8 bloco = 0; ///< the block that the next status request asks for
    std::optional<Prazo> prazoDoStatus;
};

/// What the printer answers when a document opens, and when it closes.
inline const QStringList camposDeAberturaEscECF = {"COO", "DataHora", "VendaBruta", "NumSerie"};
inline const QStringList camposDeFechamentoEscECF = {"COO", "DataHora", "VendaBruta"};

class TVEVaECFEscECF : public TVEVaECFClass {
public:
    using Comando = TVEVaECFEscECFComando;
    using RespostaEscECF = TVEVaECFEscECFResposta;

    explicit TVEVaECFEscECF(TVEVaECF& dono);
    ~TVEVaECFEscECF() override;

    /// Where the coupon's figures are kept; empty for "VEVaECFEscECF" and the printer's number, beside the program.
    QString NomeArqMemoria;

    // The link (escecf.cpp)

    void Ativar() override;
    void Desativar() override;
    QString ModeloStr() const override;
    FabricanteEscECF Fabricante() const { return fabricante_; }
    bool EhBematech() const { return fabricante_ == FabricanteEscECF::Bematech; }
    bool EhDaruma() const { return fabricante_ == FabricanteEscECF::Daruma; }
    bool EhEpson() const { return fabricante_ == FabricanteEscECF::Epson; }
    /// The last reply, for those who send a command as text through EnviaComando.
    const RespostaEscECF& EscECFResposta() const { return resposta_; }
    /// A register's text, without the bars at its end. A register without "|" is asked as "|0".
    QByteArray RetornaInfoECF(const QString& registrador) override;
    const QString& ArqMemoria() const { return arqMemoria_; }

    // State, counters and totals (leituras.cpp)

    QString LerDado(Dado dado) override;
    QString DadosUltimaReducaoZ() override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    int NumUltItem() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    TVEVaECFTipoDocumento TipoUltimoDocumento() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool ParamDescontoISSQN() override { return true; }

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override { CarregaAliquotas(); }
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaTotalizadoresNaoTributados() override;
    void LerTotaisTotalizadoresNaoTributados() override { CarregaTotalizadoresNaoTributados(); }
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    TVEVaECFFormaPagamento* AchaFPGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase,
                                             bool ignorarAcentos) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao) override;
    TVEVaECFRelatorioGerencial* AchaRGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;
    TVEVaECFComprovanteNaoFiscal* AchaCNFDescricao(const QString& descricao, bool buscaExata,
                                                   bool ignorarCase) override;

    // The fiscal coupon (cupom.cpp)

    void AbreCupom() override;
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
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    int EstornaCCD(bool todos) override;
    /// Reverses the vouchers of one COO after the other; how many. Raises when it reversed none.
    int EstornaCCD(int numCupomFiscal, bool adiante, std::optional<int> maximo = {});

    // Other documents and the day (relatorios.cpp)

    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void CancelaItemNaoFiscal(int numItem) override { CancelaItemVendido(numItem); }
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void Sangria(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                 int indiceBMP) override;
    void Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                    int indiceBMP) override;
    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;
    void SegundaViaVinculado() override;
    void ReimpressaoVinculado() override;
    void CortaPapel(bool corteParcial) override;
    void AbreGaveta() override;
    void LeituraX() override;
    QStringList LeituraXSerial() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void IdentificaOperador(const QString& nome) override;
    void IdentificaPAF(const QString& nomeVersao, const QString& MD5) override;

    /// Line breaks as the maker wants them.
    void AjustaQuebrasLinha(QByteArray& texto) const;
    /// Fits the text to the columns, in at most `maximo` lines (0 for no limit); its last LF becomes NUL.
    void AjustaLinhasTexto(QByteArray& texto, int maximo) const;

    // The memories and tags (memorias.cpp)

    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    QByteArray CapturaXMLCupom(const QString& inicial, const QString& final, int tipo);
    void EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos) override;
    void ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos, TVEVaECFFinalizaArqMFD finalidade,
                        TVEVaECFTipoContador tipoContador) override;
    void ArquivoMF_Binario_DLL(const QString& nomeArquivo) override;
    void ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo, const QString& inicial,
                                const QString& final) override;
    void PafMF_GerarCAT52(const Periodo& periodo, const QString& dirArquivos, const QString& numeroSerie) override;
    QByteArray TraduzirTag(const QByteArray& tag) override;
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo) override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    /// The exchange of one command over the line.
    RespostaEscECF Trocar(const Comando& comando);
    RespostaEscECF Julgar(const Comando& comando);
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;
    void CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos) override;

private:
    RespostaEscECF Enviar(const Comando& comando);
    /// A new document starts the coupon's memory anew; anything else adds to it.
    enum class Memoria { Acrescentar, Reiniciar };
    /// Sends, and keeps the reply's fields under those names in the coupon's memory.
    RespostaEscECF Alterar(const Comando& comando, const QStringList& campos, Memoria memoria = Memoria::Acrescentar);
    void MovimentoDeCaixa(int tipo, Currency valor, const QString& obs);
    void GravaArqMemoria(bool forcaVendaBruta = false);
    void LeArqMemoria();
    QByteArray Campo(const QString& texto, qsizetype maximo);
    Comando& ComConsumidor(Comando& comando);
    void EnviaConsumidor();
    QByteArray AjustaNota(const QByteArray& observacao);

    void Sincronizar();
    void PedeStatus(Prazo& tempoLimite);
    void Reenviar(Prazo& tempoLimite);
    bool AceitarBloco(const QByteArray& bloco, Prazo& tempoLimite);

    void ComFabricante(const QString& operacao, const std::function<void(TVEVaECFClass&)>& rota);
    void PeloFabricante(const QString& operacao, const std::function<void(TVEVaECFClass&)>& rota);

    static Descritores Tabelas();
    /// Raises when the printer does not tell it.
    int CRZAtual();
    QByteArrayList RegistroDaUltimaZ(int crz);
    void CompletarPeloRegistroEpson(TVEVaECFDadosRZ& z, int crz);
    void DadosUltimaReducaoZLMF(int crz);
    QStringList LinhasDe(const RespostaEscECF& resposta);

    std::optional<TVEVaECFEscECFProtocoloEpsonDLL> biblioteca_;
    bool usarDLL_ = false; ///< the maker's library carries the commands
    RespostaEscECF resposta_;
    TVEVaECFEscECFProtocolo linha_;

    FabricanteEscECF fabricante_ = FabricanteEscECF::Outro;
    QString marca_, modelo_, numECF_, numVersao_, versaoEscECF_, paf_;
    QString arqMemoria_;
    bool emPagamento_ = false;
    EstiloEpson estiloEpson_;
};

} // namespace velvora::ecf
