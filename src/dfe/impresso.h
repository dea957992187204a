// What the print layouts of every family share (DANFE, DACTE, DANFSe): the options that each form has, where its PDF
// files go, and what a layout says of a form that it does not print. A family's base derives its options from
// OpcoesDoImpresso and adds its own; nothing here draws, so that a document list prints without needing a display.
#pragma once

#include "base/sem_copia.h"
#include "dfe/codigos/impressao.h"

#include <QString>

namespace velvora::dfe {

class TVEVaDFe;

/// The folder of the PDF files. A blank text leaves it as it was, and a folder always reads with a trailing separator,
/// so that a name can be put after it.
class PastaDoPDF {
public:
    PastaDoPDF& operator=(const QString& texto);
    const QString& Caminho() const { return pasta_; } ///< Empty for the component's PathSalvar().

private:
    QString pasta_;
};

struct OpcoesDoImpresso {
    QString Logo, Sistema, Usuario, Impressora;
    PastaDoPDF PathPDF;
    bool MostrarPreview = true, MostrarStatus = true;
    int NumCopias = 1;
    QString Fax, Site, Email;
    double MargemInferior = 0.8, MargemSuperior = 0.8, MargemEsquerda = 0.6, MargemDireita = 0.51; ///< cm
    bool ExpandirLogoMarca = false;
    bool ExibirResumoCanhoto = false;
    TPosRecibo PosCanhoto = prCabecalho;
    bool ImprimirDescPorc = false;

    /// Named by the digits of `id` and the ending, in PastaPDF.
    QString ArquivoPDF(const TVEVaDFe* componente, const QString& id, const QString& sufixo) const;
    /// PathPDF, taken from the program's folder, or else the component's PathSalvar(). Without a component, PathPDF
    /// as it stands.
    QString PastaPDF(const TVEVaDFe* componente) const;
};

/// One end of the two-way link between a component and its print layout: the component derives from
/// Ligacao<Componente, Layout> and the layout from Ligacao<Layout, Componente>. Linking breaks the links that either
/// side had, and either side's end breaks its own; neither owns the other.
template <class Eu, class Outro>
class Ligacao : SemCopia {
protected:
    Ligacao() = default;
    ~Ligacao() { Desligar(); }

    Outro* Ligado() const { return outro_; }

    /// Where both sides are complete types.
    void Ligar(Outro* outro)
    {
        Desligar();
        if (!outro)
            return;
        Ligacao<Outro, Eu>& ponta = *outro;
        ponta.Desligar();
        ponta.outro_ = static_cast<Eu*>(this);
        ponta.ponta_ = this;
        outro_ = outro;
        ponta_ = &ponta;
    }

private:
    template <class, class>
    friend class Ligacao;

    void Desligar()
    {
        if (ponta_) {
            ponta_->outro_ = nullptr;
            ponta_->ponta_ = nullptr;
        }
        outro_ = nullptr;
        ponta_ = nullptr;
    }

    Outro* outro_ = nullptr;
    Ligacao<Outro, Eu>* ponta_ = nullptr; ///< The same object as outro_, seen as its end of the link.
};

/// Throws for a form that the layout `nome` does not print.
[[noreturn]] void ImpressaoNaoImplementada(const QString& operacao, const char* nome);

} // namespace velvora::dfe
