// The driver of the printers that speak the FiscNET text protocol, which several makers build. The printer names
// its maker and model at activation, and the driver takes from them the line width, the formatting codes and the
// maker's library for the memory files. Every command is a name with named parameters, and the printer keeps its
// counters, totals and flags in named registers, each read by one command.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/fiscnet/biblioteca_fiscnet.h"
#include "ecf/drivers/fiscnet/protocolo.h"

namespace velvora::ecf {

class TVEVaECFFiscNET : public TVEVaECFClass {
public:
    using Comando = TVEVaECFFiscNETComando;
    using RespostaFiscNET = TVEVaECFFiscNETResposta;

    explicit TVEVaECFFiscNET(TVEVaECF& dono);
    ~TVEVaECFFiscNET() override;

    // The link (fiscnet.cpp)

    void Ativar() override;
    const Comando& FiscNETComando() const { return comando_; }
    /// The last reply, until the next command.
    const RespostaFiscNET& FiscNETResposta() const { return resposta_; }
    /// As the printer names them: "elgin", "TPF2001".
    const QString& MarcaECF() const { return marca_; }
    QByteArray TraduzirTag(const QByteArray& tag) override;
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo) override;

    // State, counters and totals (leituras.cpp)

    QString LerDado(Dado dado) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    int NumUltItem() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    QDateTime DataHoraUltimaReducaoZ() override;
    TVEVaECFTipoDocumento TipoUltimoDocumento() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool ChequePronto() override;
    bool Arredonda() override;
    bool ParamDescontoISSQN() override;
    QString DadosUltimaReducaoZ() override;

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;
    void CarregaRelatoriosGerenciais() override;
    void LerTotaisRelatoriosGerenciais() override;
    void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao) override;

    // The fiscal coupon and non-fiscal vouchers (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem) override;
    void CancelaDescontoAcrescimoItem(int numItem, Variacao qual) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;

    // Management reports, linked vouchers and paper (relatorios.cpp)

    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    int EstornaCCD(bool todos) override;
    void FechaRelatorio() override;
    void PulaLinhas(int numLinhas) override;
    void CortaPapel(bool corteParcial) override;
    void AbreGaveta() override;
    void ImprimeCheque(const Cheque&) override {}
    void CancelaImpressaoCheque() override;
    QByteArray LeituraCMC7() override;

    // The day and the readings (jornada.cpp)

    void LeituraX() override;
    QStringList LeituraXSerial() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet& documentos) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void IdentificaPAF(const QString& nomeVersao, const QString& MD5) override;
    QString GetPAF();
    void CorrigeEstadoErro(bool reducao) override;
    /// The numbers by which the printer knows the kinds of document, as "3,12,13,14"; empty for all of them.
    static QByteArray DocumentosToStr(const TVEVaECFTipoDocumentoSet& documentos);
    /// A reading as the printer gave it back, without its formatting codes, in lines of its own width.
    QByteArray AjustaTextoImpressao(const QByteArray& texto) const;

    // The memory files, through the maker's library (memorias.cpp)

    void EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos) override;
    void ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                        const TVEVaECFTipoDocumentoSet& documentos, TVEVaECFFinalizaArqMFD finalidade,
                        TVEVaECFTipoContador tipoContador) override;
    void ArquivoMF_Binario_DLL(const QString& nomeArquivo) override;
    void ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo, const QString& inicial,
                                const QString& final) override;

protected:
    /// A raw command, "Name;Param=1" with one parameter on each line. The reply is FiscNETResposta.
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    /// How many linked vouchers a cancellation or a reversal goes through at most, for the printer drives it.
    static constexpr int limiteDeEstornos = 50;

    static Descritores Tabelas();
    /// Starts the command record anew under that name.
    Comando& Novo(const QByteArray& nome, int timeOut = 0);
    /// Sends the command record.
    const RespostaFiscNET& Enviar();
    void Trocar();
    void CarregaComandoTexto(const QByteArray& texto);
    /// Whether the failure was the printer's refusal with that return code or error name. The printer names its
    /// errors, and the driver keeps the name of the last refusal beside its code.
    bool Recusou(const EVEVaECFErro& erro, QByteArrayView codigoOuNome) const;

    qint64 LeInteiro(const QByteArray& registrador);
    Currency LeMoeda(const QByteArray& registrador);
    QByteArray LeTexto(const QByteArray& registrador);
    /// Whether the indicator is "1" in the reply's field named: the sensors answer in the numeric one, and the day's
    /// opening and closing are read from the text one.
    bool LeIndicador(const QByteArray& indicador, const QByteArray& campo = "ValorNumericoIndicador");
    QDateTime LeData(const QByteArray& registrador);
    /// The time of a register, on the day given.
    QDateTime LeHora(const QByteArray& registrador, const QDateTime& dia);
    /// "01.00.01" lacks some registers, whose reading then gives way.
    bool FirmwareAntigo();
    /// The first of the day-total registers of a kind; 99 until found.
    int BaseDosTotais(int& base, const QByteArray& registrador);

    QByteArray Campo(const QString& texto, qsizetype maximo);
    QByteArray OperadorDoCaixa();
    void EnviaConsumidor(const char* comando, const QString& documento, const QString& nome, const QString& endereco,
                         int timeOut);
    void Vender(const ItemDeVenda& item, int departamento);
    /// Each block of at most 492 bytes in one command.
    void ImprimirEmBlocos(const QByteArray& texto);
    /// Gives a reading kept in the printer back, after the pause that it needs.
    QStringList LerImpressao(int pausaInicial);
    void EmitirLeituraMF(const Intervalo& intervalo, bool simplificada, const char* destino);

    /// What the routes hand the library, gathered before the port is lent.
    struct DadosDaRota {
        QByteArray porta, modelo, serie, usuario;
        QString pasta; ///< of the target, with its separator
    };
    DadosDaRota PrepararRota(const QString& nomeArquivo);
    /// Resolves the functions of the printer's route, once.
    BibliotecaFiscNET& CarregaFuncoesDLL();
    void AbrePortaSerialElgin(const QByteArray& porta, const QString& pasta);
    /// Lends the port to the library for the work: on the Elgin route the library's own port is opened first and,
    /// once open, closed again whatever happens.
    void PelaBiblioteca(const DadosDaRota& dados, const std::function<void()>& trabalho);
    void GerarBinario(const QString& nomeArquivo, const QString& trabalho, const QByteArray& inicial,
                      const QByteArray& final);

    Comando comando_;
    BibliotecaFiscNET biblioteca_;
    struct {
        QString codigo;
        QByteArray nome;
    } recusa_;
    RespostaFiscNET resposta_;
    QString PAF_;
    QString marca_, modelo_;
    int arredonda_ = -1;
    int baseTotalDiaMeioPagamento_ = 99;
    int baseTotalDiaNaoFiscal_ = 99;
    QByteArray comandoVendeItem_;
    bool emPagamento_ = false;
};

} // namespace velvora::ecf
