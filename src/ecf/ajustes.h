// The settings and events that belong to the installation and not to a printer model. They pass from driver to
// driver when the model changes.
#pragma once

#include "ecf/tipos.h"

#include <functional>

namespace velvora::ecf {

class JanelaDeEspera;

struct AjustesECF {
    bool Retentar = true;           ///< ask the operator before giving up
    bool ControlePorta = false;     ///< close the port after every command
    int IntervaloAposComando = 100; ///< milliseconds

    /// Not owned. Without one, waits are told only to OnMsgAguarde.
    JanelaDeEspera* Janela = nullptr;
    bool ExibeMensagem = true;
    bool BloqueiaMouseTeclado = true;
    int TempoInicioMsg = 3; ///< seconds before a wait is shown
    QString MsgAguarde = "Aguardando a resposta da Impressora: %d segundos";
    QString MsgTrabalhando = "Impressora está trabalhando";
    QString MsgRelatorio = "Imprimindo %s  %dª Via ";
    QString MsgPausaRelatorio = "Destaque a %dª via, <ENTER> proxima, %d seg.";
    int PausaRelatorio = 5; ///< seconds between copies
    int MsgPoucoPapel = 30; ///< seconds between low-paper warnings; negative for none

    int LinhasEntreCupons = 7;
    int MaxLinhasBuffer = 0; ///< above 0, report lines reach the driver that many at a time
    bool DescricaoGrande = false;
    bool ArredondaPorQtd = false;
    bool IgnorarTagsFormatacao = false;
    bool ModoPreVenda = false;
    QString Operador;
    QString PathDLL; ///< the folder of the makers' libraries
    QString ArqLOG;

    /// An empty text means that the wait is over.
    std::function<void(const QString& mensagem)> OnMsgAguarde;
    std::function<void()> OnAguardandoRespostaChange;
    /// These three replace the warning, the error and the question.
    std::function<void()> OnMsgPoucoPapel;
    std::function<void()> OnErrorSemPapel;
    std::function<bool(const QString& mensagem, const QString& situacao)> OnMsgRetentar;
    /// False stops the cheque.
    std::function<bool(TVEVaECFCHQEstado estado)> OnChequeEstado;
    /// True keeps the line out of the file.
    std::function<bool(const QString& linha)> OnGravarLog;
};

} // namespace velvora::ecf
