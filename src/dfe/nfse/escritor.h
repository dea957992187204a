// Writes the RPS of a note in the XML of its provider's layout family. The note holds one TNFSeW bound to it; the
// front keeps one writer, of the family that LayOutXML names, and makes a fresh one whenever the family changes.
// Before each writing the caller hands the writer the provider's parameters (Preparar does all of it):
//
//     TNFSeW escritor(nota);
//     escritor.Preparar(configuracoes.Geral);
//     escritor.GerarXml();   // the RPS in NFSeWClass().Gerador.ArquivoFormatoXML, the problems in its alerts
//
// Bad content never throws: each problem is an alert, and the RPS is written all the same.
#pragma once

#include "dfe/nfse/configuracoes.h"
#include "dfe/nfse/nfse.h"
#include "dfe/xml/gerador.h"

#include <memory>

namespace velvora::nfse {

class TNFSeW;

/// The options of the NFS-e writers, apart from the generator's own. The layouts consult only GerarTagAssinatura.
struct OpcoesDoEscritor {
    bool AjustarTagNro = true;
    bool NormatizarMunicipios = false;
    TnfseTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;
};

/// The writer of no family, and the base of every family's writer: it owns the generator and holds the parameters
/// that come from the provider's settings. A new writer holds their defaults, so they are set again after each
/// change of family.
class TNFSeWClass {
public:
    explicit TNFSeWClass(TNFSeW& front);
    virtual ~TNFSeWClass() = default;
    TNFSeWClass(const TNFSeWClass&) = delete;
    TNFSeWClass& operator=(const TNFSeWClass&) = delete;

    /// The RPS's file name: the digits of its identifier and ".xml". The base throws dfe::EVEVaDFeErro.
    virtual QString ObterNomeArquivo() const;
    /// Writes the RPS of NFSe into Gerador, and tells whether no alert was raised. The base throws
    /// dfe::EVEVaDFeErro, before it looks at the document.
    virtual bool GerarXml();
    /// The class's name, for messages.
    virtual const char* NomeDaClasse() const { return "TNFSeWClass"; }

    dfe::TGerador Gerador;
    OpcoesDoEscritor Opcoes;
    TNFSe* NFSe = nullptr; ///< not owned; the front sets it
    TnfseProvedor Provedor = proNenhum;
    QString Atributo;      ///< of the root group; each writer makes it at the start of GerarXml
    QString Prefixo3;      ///< of the provider's service messages, with its colon; the RPS writers leave it alone
    QString Prefixo4;      ///< of the RPS elements, with its colon
    QString Identificador; ///< the name of the identifier attribute, as of InfRps
    QString URL;           ///< the RPS's namespace
    TVersaoNFSe VersaoNFSe = ve100;
    QString DefTipos;            ///< schema file of the shared types, which some layouts add to the namespace
    QString ServicoEnviar;       ///< schema file of the batch service
    QString QuebradeLinha = ";"; ///< what stands for ";" in the service's description

protected:
    /// The start that every layout shares: no alerts, no text, and Prefixo4 as the generator's prefix.
    void Comecar();
    /// The end that every layout shares: the generator's text layout adjusted, and whether no alert was raised.
    bool Terminar();
    /// The signature block, appended at the current place when GerarTagAssinatura asks for it, naming the RPS by
    /// NFSe->InfID.ID.
    void AnexarAssinatura();
    /// The namespace declaration of the root in Atributo: xmlns, or xmlns and Prefixo4 without its colon, naming
    /// URL and DefTipos, which gains a "/" where URL lacks one.
    void DeclararNameSpace();
    /// What a root that carries none of the writer's attributes still declares: the namespace of Prefixo4, which
    /// its elements are written under, so that the RPS reads and signs on its own. Empty without a prefix.
    QString DeclaracaoDoPrefixo() const { return Prefixo4.trimmed().isEmpty() ? QString() : declaracao_; }
    /// Digits of the RPS identifier, and ".xml".
    QString NomePeloId() const;

    TNFSe& Nota() const { return *NFSe; }

private:
    TNFSeW& front_;
    QString declaracao_; ///< the namespace declaration that DeclararNameSpace made
};

/// Whether the signature block is written, by the option and by whether the document is signed.
bool DeveGerarAssinatura(TnfseTagAssinatura quando, const TSignature& assinatura);

class TNFSeW {
public:
    /// Bound to the note, which it never frees. It starts with loNone and a base writer.
    explicit TNFSeW(TNFSe& nota);

    /// loNone and a base writer again, the current writer dropped.
    void Clear();

    TLayOutXML LayOutXML() const { return layOutXML_; }
    /// Replaces the writer by one of the family, unless it is the current one already. The new writer is given
    /// the front's note and starts with the parameters' defaults.
    void SetLayOutXML(TLayOutXML leiaute);

    TNFSeWClass& NFSeWClass() const { return *escritor_; }

    /// The note; changing it reaches the current writer only after the next change of family.
    TNFSe* NFSe;

    /// The family of the settings' provider, and the writer's parameters from the settings: the provider,
    /// prefixes, identifier, line break, namespace, layout version and schema files, and the alert format and
    /// accent and blank options.
    void Preparar(const TGeralConfNFSe& geral);

    bool GerarXml() { return escritor_->GerarXml(); }

private:
    TLayOutXML layOutXML_ = loNone;
    std::unique_ptr<TNFSeWClass> escritor_;
};

} // namespace velvora::nfse
