// The component that issues CF-e through a SAT device. Around each command it draws a session number, logs, parses
// the answer and keeps copies of the XML. Every device operation blocks until the device answers and gives that
// answer's text; whether the device accepted the command is told by Resposta.codigoDeRetorno.
#pragma once

#include "dfe/entorno.h"
#include "dfe/net/mail.h"
#include "dfe/sat/biblioteca_sat.h"
#include "dfe/sat/cfe.h"
#include "dfe/sat/cfe_canc.h"
#include "dfe/sat/configuracoes.h"
#include "dfe/sat/erro.h"
#include "dfe/sat/resposta.h"

namespace velvora::sat {

class TVEVaSATExtratoClass;

class TVEVaSAT {
public:
    explicit TVEVaSAT(Entorno entorno) : entorno_(std::move(entorno)) {}
    ~TVEVaSAT();
    Q_DISABLE_COPY_MOVE(TVEVaSAT)

    TVEVaSATConfig Config;
    TVEVaSATConfigArquivos ConfigArquivos;
    TRede Rede;
    QString ArqLOG; ///< Empty for no log file. It never holds an activation code or a password.
    net::TVEVaMail* MAIL = nullptr;

    TCFe CFe;
    TCFeCanc CFeCanc;
    TVEVaSATResposta Resposta;
    TVEVaSATStatus Status;
    int numeroSessao = 0;

    std::function<QString()> OnGetcodigoDeAtivacao, OnGetsignAC;
    /// May replace the number that was drawn.
    std::function<void(int& numeroSessao)> OnGetNumeroSessao;
    /// True keeps the line out of ArqLOG.
    std::function<bool(const QString& linha)> OnGravarLog;
    std::function<void(int codigo, const QString& mensagem)> OnMensagemSEFAZ;
    std::function<void(QString& pasta, const QString& CNPJ, QDate data)> OnCalcPath;

    /// These may answer in the device's place. An empty text lets the device answer.
    std::function<QString(const QByteArray&dados)> OnEnviarDadosVenda, OnCancelarUltimaVenda, OnConsultarNumeroSessao;
    std::function<QString()> OnConsultarSAT, OnConsultaStatusOperacional, OnExtrairLogs;

    // ---- The library.
    TVEVaSATModelo Modelo() const { return modelo_; }
    void SetModelo(TVEVaSATModelo modelo);
    QString ModeloStr() const;
    const QString& NomeDLL() const { return nomeDLL_; }
    /// Relative to the program's folder. Given a folder alone, the file is "SAT.DLL".
    void SetNomeDLL(const QString& nome);

    bool Inicializado() const { return biblioteca_.has_value(); }
    void Inicializar();
    void DesInicializar();

    QString codigoDeAtivacao() const { return OnGetcodigoDeAtivacao ? OnGetcodigoDeAtivacao() : QString(); }
    QString signAC() const { return OnGetsignAC ? OnGetsignAC() : QString(); }
    int GerarnumeroSessao();
    void DoLog(const QString& linha) const;

    // ---- Selling and cancelling. An accepted command replaces CFe or CFeCanc with the device's signed document.
    /// Clears the document and fills in what Config says.
    void InicializaCFe() { InicializaCFe(CFe); }
    void InicializaCFe(TCFe& cfe) const;
    QString EnviarDadosVenda();
    QString EnviarDadosVenda(const QByteArray& dadosVenda);
    /// Makes CFeCanc the request that cancels CFe.
    void CFe2CFeCanc();
    QString CancelarUltimaVenda();
    QString CancelarUltimaVenda(const QString& chave, const QByteArray& dadosCancelamento);
    /// Recovers the answer to an earlier command, as after a time-out.
    QString ConsultarNumeroSessao(int cNumeroDeSessao);
    QString TesteFimAFim(const QByteArray& dadosVenda);

    // ---- Looking after the device.
    QString AssociarAssinatura(const QString& CNPJvalue, const QString& assinaturaCNPJs);
    QString AtivarSAT(int subComando, const QString& CNPJ, int cUF);
    QString AtualizarSoftwareSAT();
    QString BloquearSAT();
    QString DesbloquearSAT();
    QString ComunicarCertificadoICPBRASIL(const QByteArray& certificado);
    /// Sends Rede or, when a text is given, that text, which is also read into Rede.
    QString ConfigurarInterfaceDeRede(QByteArray dadosConfiguracao = {});
    QString ConsultarSAT();
    QString ConsultarStatusOperacional();
    /// Nothing when the device sends no log; the second form then leaves the file alone.
    std::optional<QByteArray> ExtrairLogs();
    void ExtrairLogs(const QString& arquivo);
    /// An empty code stands for the activation code.
    QString TrocarCodigoDeAtivacao(const QString& codigoDeAtivacaoOuEmergencia, int opcao, const QString& novoCodigo);

    // ---- Files, mail and print.
    /// The folder with its levels by CNPJ and month, ending in "/". An empty one stands for that of the sales.
    QString CalcPath(const QString& pasta, QString CNPJ, QDate data) const;
    /// Both create the folder. Without a name, the file is named by the prefix and the key.
    QString CalcCFeNomeArq(const QString& pasta, const QString& nome = {}, const QString& sufixo = {}) const;
    QString CalcCFeCancNomeArq(const QString& pasta, const QString& nome = {}, const QString& sufixo = {}) const;
    const QString& PastaDoPrograma() const { return entorno_.pasta; }

    /// The message as it is given, or with the XML of CFe as its first attachment.
    void EnviarEmail(const net::Email& email) const;
    void EnviarEmailComCFe(net::Email email);

    TVEVaSATExtratoClass* Extrato() const { return extrato_; }
    /// The link goes both ways, and ends when either side is destroyed.
    void SetExtrato(TVEVaSATExtratoClass* extrato);
    void ImprimirExtrato();
    void ImprimirExtratoResumido();
    void ImprimirExtratoCancelamento();

private:
    void IniciaComando(const QString& comandoLog);
    /// Ends the command with the answer of a function whose first arguments are the session and the activation code.
    QString Chamar(auto funcao, const auto&... argumentos);
    QString FinalizaComando(const char* bytesDoAparelho);
    /// Takes the answer only where it is of the command's session (or, for ConsultarNumeroSessao, of the session
    /// consulted), and refuses it otherwise with nothing of it taken.
    QString FinalizaComando(const QString& resposta);
    /// Ends the command when the owner's event answers it.
    bool RespondidoPor(const auto& evento, const auto&... argumentos);

    void DecodificaRetorno6000();
    /// With the key of the sale whose cancellation was asked for, where one was.
    void DecodificaRetorno7000(const QString& chave = {});
    void GuardarVendaEnviada(const QByteArray& xml, const QString& sufixo, const QString& rotulo) const;
    void Guardar(DocumentoSAT& documento, const QString& arquivo, const QString& rotulo) const;
    QString Pasta(QString TVEVaSATConfigArquivos::*qual) const;

    TVEVaSATExtratoClass& ExtratoLigado() const;
    TVEVaSATExtratoClass& ExtratoParaVenda() const;

    Entorno entorno_;
    TVEVaSATModelo modelo_ = satNenhum;
    QString nomeDLL_;
    std::optional<BibliotecaSAT> biblioteca_;
    TVEVaSATExtratoClass* extrato_ = nullptr;
    std::optional<int> sessaoConsultada_;
};

} // namespace velvora::sat
