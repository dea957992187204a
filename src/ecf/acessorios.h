// What can be linked to the fiscal printer component. A link always runs both ways, can be made from either side,
// and is cut when either side is destroyed.
#pragma once

#include "ecf/tipos.h"

#include <memory>

namespace velvora::ecf {

class TVEVaECF;
class TVEVaECFClass;

/// The base of the emulated printer's component: it lends its driver to the model ecfECFVirtual.
class EmuladorECF {
public:
    explicit EmuladorECF(std::unique_ptr<TVEVaECFClass> driver);
    /// A component that runs on this driver is left inactive and without a model.
    virtual ~EmuladorECF();

    TVEVaECF* ECF() const { return ecf_; }
    void SetECF(TVEVaECF* ecf);
    TVEVaECFClass& Driver() const { return *driver_; }

private:
    friend class TVEVaECF;

    std::unique_ptr<TVEVaECFClass> driver_;
    TVEVaECF* ecf_ = nullptr;
};

/// Is told of each operation after the printer carried it out. The component activates and deactivates it with itself.
class EscritorRFD {
public:
    EscritorRFD() = default;
    EscritorRFD(const EscritorRFD&) = delete;
    virtual ~EscritorRFD();

    TVEVaECF* ECF() const { return ecf_; }
    void SetECF(TVEVaECF* ecf);

    virtual bool Ativo() const = 0;
    virtual void Ativar() = 0;
    virtual void Desativar() = 0;
    /// Raises when it could not record a document. Asked before the printer starts one.
    virtual void VerificaParametros() = 0;

    virtual void AbreCupom() = 0;
    /// The item's rate is its totalizer code. A negative `valorDescAcres` is a discount.
    virtual void VendeItem(const ItemDeVenda& item, Currency valorDescAcres) = 0;
    virtual void CancelaItemVendido(int numItem) = 0;
    virtual void SubTotalizaCupom(Currency descontoAcrescimo) = 0;
    virtual void EfetuaPagamento(const QString& descricaoFormaPagto, Currency valor) = 0;
    virtual void FechaCupom() = 0;
    virtual void CancelaCupom(int COO) = 0;
    /// Any other document, by its two letters: "LX", "MF", "RG", "CC", "CN" or "NC".
    virtual void Documento(const QString& denominacao) = 0;
    /// With the figures read just before the reduction.
    virtual void ReducaoZ(const QString& dadosReducaoZ) = 0;

private:
    friend class TVEVaECF;

    TVEVaECF* ecf_ = nullptr;
};

} // namespace velvora::ecf
