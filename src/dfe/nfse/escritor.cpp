/*
 * Chooses the writer for a provider's layout family and gives the writers the steps they share.
 * Preparar picks the family, then copies the settings into the writer; GerarXml on the front goes
 * to that writer, whose text and alerts stay in its own Gerador. Parameters live in the writer and
 * not in the front, so a change of family loses them.
 */
#include "dfe/nfse/escritor.h"

#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/nfse/escritores/abrasf_v1.h"
#include "dfe/nfse/escritores/abrasf_v2.h"
#include "dfe/nfse/escritores/agili.h"
#include "dfe/nfse/escritores/conam.h"
#include "dfe/nfse/escritores/egoverneiss.h"
#include "dfe/nfse/escritores/el.h"
#include "dfe/nfse/escritores/equiplano.h"
#include "dfe/nfse/escritores/escrita.h"
#include "dfe/nfse/escritores/governa.h"
#include "dfe/nfse/escritores/infisc.h"
#include "dfe/nfse/escritores/issdsf.h"
#include "dfe/nfse/escritores/sp.h"

namespace velvora::nfse {

TNFSeWClass::TNFSeWClass(TNFSeW& front) : front_(front)
{
    Gerador.IgnorarTagNivel = "|?xml version|NFSe xmlns|infNFSe versao|obsCont|obsFisco|";
}

QString TNFSeWClass::ObterNomeArquivo() const
{
    throw dfe::EVEVaDFeErro(QString(NomeDaClasse()) + ".ObterNomeArquivo, não implementado");
}

bool TNFSeWClass::GerarXml()
{
    throw dfe::EVEVaDFeErro(QString(NomeDaClasse()) + ".GerarXml, não implementado");
}

// The generator outlives a single writing. Without this reset, an alert of the previous run would
// make Terminar report failure, and the old text would still be there.
void TNFSeWClass::Comecar()
{
    Gerador.ListaDeAlertas.clear();
    Gerador.ArquivoFormatoXML.clear();
    Gerador.Prefixo = Prefixo4.toUtf8();
}

bool TNFSeWClass::Terminar()
{
    Gerador.gtAjustarRegistros(Nota().InfID.ID);
    return Gerador.ListaDeAlertas.isEmpty();
}

// With the default, taSomenteSeAssinada, an unsigned note goes out with no signature block.
bool DeveGerarAssinatura(TnfseTagAssinatura quando, const TSignature& assinatura)
{
    switch (quando) {
    case taSempre: return true;
    case taNunca: return false;
    case taSomenteSeAssinada: return assinatura.Preenchida();
    case taSomenteParaNaoAssinada: return assinatura.Vazia();
    }
    return false;
}

void TNFSeWClass::AnexarAssinatura()
{
    TSignature& assinatura = Nota().signature;
    if (!DeveGerarAssinatura(Opcoes.GerarTagAssinatura, assinatura))
        return;
    // Set before the block is generated, because the block is made from this object. It is the
    // note's own signature, not a copy, so the URI stays on the note afterwards.
    assinatura.URI = Nota().InfID.ID;
    Gerador.wTexto(assinatura.GerarXMLNFSe(Gerador.Opcoes.IdentarXML).xml);
}

void TNFSeWClass::DeclararNameSpace()
{
    // Once: a second writing without new parameters names the same schema.
    if (!URL.endsWith('/') && !DefTipos.isEmpty() && !DefTipos.startsWith('/'))
        DefTipos.prepend('/');
    // A Prefixo4 of "ns4:" gives the attribute name "xmlns:ns4"; a blank one leaves plain "xmlns".
    // For the value, a URL ending in "abrasf" with DefTipos "tipos.xsd" gives "abrasf/tipos.xsd".
    QString nome = "xmlns";
    if (!Prefixo4.trimmed().isEmpty()) {
        QString prefixo = Prefixo4;
        if (const qsizetype doisPontos = prefixo.indexOf(':'); doisPontos >= 0)
            prefixo.remove(doisPontos, 1);
        nome += ':' + prefixo;
    }
    // Kept twice: a layout may put something else in the public Atributo, and DeclaracaoDoPrefixo
    // still has the declaration to give.
    Atributo = declaracao_ = AtributoXml(nome, URL + DefTipos);
}

QString TNFSeWClass::NomePeloId() const
{
    // An identifier "Rps15A" gives "15.xml".
    return SomenteNumeros(Nota().InfID.ID) + ".xml";
}

namespace {

std::unique_ptr<TNFSeWClass> EscritorDaFamilia(TLayOutXML leiaute, TNFSeW& front)
{
    switch (leiaute) {
    case loABRASFv1: return std::make_unique<TNFSeW_ABRASFv1>(front);
    case loABRASFv2: return std::make_unique<TNFSeW_ABRASFv2>(front);
    case loEGoverneISS: return std::make_unique<TNFSeW_EGoverneISS>(front);
    case loEL: return std::make_unique<TNFSeW_EL>(front);
    case loEquiplano: return std::make_unique<TNFSeW_Equiplano>(front);
    case loGoverna: return std::make_unique<TNFSeW_Governa>(front);
    case loCONAM: return std::make_unique<TNFSeW_CONAM>(front);
    case loSP: return std::make_unique<TNFSeW_SP>(front);
    case loISSDSF: return std::make_unique<TNFSeW_ISSDSF>(front);
    case loAgili: return std::make_unique<TNFSeW_Agili>(front);
    case loInfisc: return std::make_unique<TNFSeW_Infisc>(front);
    // loNone and any family without a case get the base writer, whose GerarXml throws rather than
    // write an RPS in the wrong layout.
    default: return std::make_unique<TNFSeWClass>(front);
    }
}

} // namespace

TNFSeW::TNFSeW(TNFSe& nota) : NFSe(&nota)
{
    Clear();
}

void TNFSeW::Clear()
{
    layOutXML_ = loNone;
    // This writer is given no note, so its NFSe stays null; the base's own GerarXml and
    // ObterNomeArquivo throw without reading it.
    escritor_ = std::make_unique<TNFSeWClass>(*this);
}

void TNFSeW::SetLayOutXML(TLayOutXML leiaute)
{
    if (leiaute == layOutXML_)
        return;
    escritor_.reset();
    escritor_ = EscritorDaFamilia(leiaute, *this);
    // The constructor receives only the front, and Nota() dereferences this pointer, so it must be
    // set before the writer is used.
    escritor_->NFSe = NFSe;
    layOutXML_ = leiaute;
}

void TNFSeW::Preparar(const TGeralConfNFSe& geral)
{
    // Comes first: a change of family replaces the writer, so a reference taken or a parameter set
    // earlier would be lost.
    SetLayOutXML(ProvedorToLayoutXML(geral.Provedor()));
    TNFSeWClass& escritor = *escritor_;
    escritor.Provedor = geral.Provedor();
    escritor.Prefixo3 = geral.ConfigGeral.Prefixo3;
    escritor.Prefixo4 = geral.ConfigGeral.Prefixo4;
    escritor.Identificador = geral.ConfigGeral.Identificador;
    // A file without a line break keeps the semicolons, rather than run the description's lines together.
    if (!geral.ConfigGeral.QuebradeLinha.isEmpty())
        escritor.QuebradeLinha = geral.ConfigGeral.QuebradeLinha;
    escritor.URL = geral.ConfigXML.NameSpace;
    escritor.VersaoNFSe = DoCodigo<TVersaoNFSe>(geral.ConfigXML.VersaoXML);
    // Copied afresh each time, which also drops the "/" that DeclararNameSpace may have put before
    // the earlier value.
    escritor.DefTipos = geral.ConfigSchemas.DefTipos;
    escritor.ServicoEnviar = geral.ConfigSchemas.ServicoEnviar;

    dfe::TGeradorOpcoes& opcoes = escritor.Gerador.Opcoes;
    opcoes.FormatoAlerta = geral.FormatoAlerta;
    opcoes.RetirarAcentos = geral.RetirarAcentos;
    opcoes.RetirarEspacos = geral.RetirarEspacos;
}

} // namespace velvora::nfse
