// The base of the DACTE print layouts, the printed form of a CT-e, and of the forms of its events and inutilisations:
// their options and the link to the CT-e component. It draws nothing itself; a layout derives from it and prints
// what it overrides.
#pragma once

#include "dfe/cte/codigos.h"
#include "dfe/impresso.h"

namespace velvora::cte {

struct TCTe;
class TVEVaCTe;

struct OpcoesDoDACTE : OpcoesDoImpresso {
    TdfeTipoImpressao TipoDACTE = tiSemGeracao; ///< Also the print type of each new CT-e.
    TdfeTamanhoPapel TamanhoPapel = tpA4;
    bool ImprimirHoraSaida = false;
    QString ImprimirHoraSaida_Hora;
    QString ProtocoloCTE;
    bool CTeCancelada = false;
    bool EPECEnviado = false; ///< The CT-e went in EPEC contingency.
};

class TVEVaCTeDACTEClass : public OpcoesDoDACTE, public Ligacao<TVEVaCTeDACTEClass, TVEVaCTe> {
public:
    virtual ~TVEVaCTeDACTEClass();
    Q_DISABLE_COPY_MOVE(TVEVaCTeDACTEClass)

    TVEVaCTe* VEVaCTE() const { return Ligado(); }
    /// The other end of TVEVaCTe::SetDACTE.
    void SetVEVaCTE(TVEVaCTe* componente);

    /// Where the PDF of a CT-e is written. Only the digits of `id` count.
    QString ArquivoPDFDoConhecimento(const QString& id) const;
    /// Where the PDF of an event is written. Only the digits of `id` count.
    QString ArquivoPDFDoEvento(const QString& id) const;

    // With no CT-e, every CT-e of the component's list. What a layout does not print throws.
    virtual void ImprimirDACTE(const TCTe* cte = nullptr);
    virtual void ImprimirDACTEPDF(const TCTe* cte = nullptr);
    virtual void ImprimirEVENTO(const TCTe* cte = nullptr);
    virtual void ImprimirEVENTOPDF(const TCTe* cte = nullptr);
    virtual void ImprimirINUTILIZACAO(const TCTe* cte = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(const TCTe* cte = nullptr);

protected:
    /// The layout's name, for messages.
    explicit TVEVaCTeDACTEClass(const char* nome) : nome_(nome) {}

private:
    [[noreturn]] void NaoImplementado(const QString& operacao) const { ImpressaoNaoImplementada(operacao, nome_); }

    const char* nome_;
};

/// The component's layout. Throws EVEVaCTeException when it has none.
TVEVaCTeDACTEClass& ExigirDACTE(const TVEVaCTe& componente);

} // namespace velvora::cte
