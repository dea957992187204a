#include "dfe/mensagens/campos_do_grupo.h"

#include "dfe/erro.h"
#include "dfe/xml/texto_xml.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace velvora::dfe {

namespace {

/// A signature follows what it signs, as a child of the element whose first child is its information group
/// ("protNFe" after "infProt", "retEvento" after "infEvento"). Anywhere else, inside a group that it does not sign,
/// the fields that it holds would pass for the group's, so the message is refused at it.
void RecusarAssinaturaForaDoLugar(const Trecho& grupo)
{
    if (!grupo.Estruturado())
        return;
    const Trecho assinatura = grupo.Filho("Signature");
    if (!assinatura || assinatura.Nome() != "Signature")
        return;
    const auto deInformacoes = [](std::string_view nome) { return nome.starts_with("inf"); };
    if (!deInformacoes(grupo.Nome()) && deInformacoes(grupo.PrimeiroFilho().Nome()))
        return;
    const Posicao onde = assinatura.Lugar();
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, a assinatura (<Signature>) está dentro de "
                               "<%3>, onde não há assinatura.")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(QString::fromUtf8(grupo.Nome().data(), qsizetype(grupo.Nome().size()))));
}

/// The namespace that the gate declared on the element's start tag, where it writes one right after the name: on
/// the root it came with, and on any other element whose namespace is not its parent's. Nothing when it declared
/// none there, and the element is of its parent's.
std::optional<QString> NameSpaceDeclarado(const Trecho& elemento)
{
    // The gate escapes every "<" of an attribute's value, so the start tag begins at the last "<" before the
    // element's content.
    const std::string_view miolo = elemento.Miolo();
    if (!miolo.data())
        return std::nullopt;
    const char* inicio = miolo.data();
    while (*--inicio != '<') {
    }
    const std::string_view tag(inicio, size_t(miolo.data() - inicio));
    constexpr std::string_view kDeclaracao = " xmlns=\"";
    const size_t valor = 1 + elemento.Nome().size() + kDeclaracao.size();
    if (tag.substr(1 + elemento.Nome().size(), kDeclaracao.size()) != kDeclaracao)
        return std::nullopt;
    const std::string_view declarado = tag.substr(valor, tag.find('"', valor) - valor);
    return ResolverReferencias(QString::fromUtf8(declarado.data(), qsizetype(declarado.size())));
}

constexpr QLatin1StringView kNameSpaceDaAssinatura("http://www.w3.org/2000/09/xmldsig#");

/// `esperado` is the namespace that the element's place requires: its parent's, the family's below the answer's
/// root; a signature's is the signatures' namespace, and so is every element inside it.
void ConferirDesde(const Trecho& elemento, const Familia& familia, const QString& deQue, const QString& doPai,
                   const QString& esperado)
{
    const QString nameSpace = NameSpaceDeclarado(elemento).value_or(doPai);
    const bool assinatura =
        esperado != kNameSpaceDaAssinatura && nameSpace == kNameSpaceDaAssinatura && elemento.Nome() == "Signature";
    if (nameSpace != esperado && !assinatura) {
        const Posicao onde = elemento.Lugar();
        const std::string_view nome = elemento.Nome();
        const QString doLugar =
            esperado == kNameSpaceDaAssinatura ? QString(R"(do namespace "%1" da assinatura em que está)").arg(esperado)
            : *familia.NameSpace
                ? QString(R"(do namespace "%1" %2 de %3)").arg(esperado, deQue, QString::fromUtf8(familia.Nome))
                : QString("de namespace algum, como os elementos %1 de %2").arg(deQue, QString::fromUtf8(familia.Nome));
        throw EVEVaDFeErro(QString(R"(O XML não é lido: na linha %1, coluna %2, o elemento <%3> %4, e não %5.)")
                               .arg(onde.linha)
                               .arg(onde.coluna)
                               .arg(QString::fromUtf8(nome.data(), qsizetype(nome.size())),
                                    nameSpace.isEmpty() ? QString("não é de namespace algum")
                                                        : QString(R"(é do namespace "%1")").arg(nameSpace),
                                    doLugar));
    }
    for (const Trecho& filho : elemento.Elementos())
        ConferirDesde(filho, familia, deQue, nameSpace, nameSpace);
}

} // namespace

void ConferirNameSpaces(const Trecho& elemento, const Familia& familia, const QString& deQue)
{
    // The element at which the check begins is of the namespace of the nearest one that declares it.
    QString doPai;
    for (Trecho acima = elemento.Pai(); acima; acima = acima.Pai()) {
        if (std::optional<QString> declarado = NameSpaceDeclarado(acima)) {
            doPai = std::move(*declarado);
            break;
        }
    }
    ConferirDesde(elemento, familia, deQue, doPai, QString::fromUtf8(familia.NameSpace));
}

CamposDoGrupo::CamposDoGrupo(const Trecho& grupo, const TiposDoLeiaute* tipos) : CamposDoGrupo(grupo, tipos, false) {}

CamposDoGrupo::CamposDoGrupo(const Trecho& grupo, const TiposDoLeiaute* tipos, bool descer) : tipos_(tipos)
{
    leitor_.Grupo = grupo;
    RecusarAssinaturaForaDoLugar(grupo);
    if (tipos_ && grupo) {
        chave_ = Chave(*tipos_, grupo);
        ConferirTodos(descer);
    }
}

void CamposDoGrupo::ConferirDesde(const Trecho& raiz, const TiposDoLeiaute& tipos)
{
    if (raiz.Estruturado() && tipos.DoGrupo(Chave(tipos, raiz)))
        CamposDoGrupo(raiz, &tipos, true);
}

std::string CamposDoGrupo::Chave(const TiposDoLeiaute& tipos, const Trecho& grupo)
{
    const std::string_view nome = grupo ? grupo.Nome() : std::string_view();
    if (nome.empty() || tipos.DoGrupo(nome))
        return std::string(nome);
    const Trecho pai = grupo.Estruturado() ? grupo.Pai() : Trecho();
    return pai ? Chave(tipos, pai.Nome(), nome) : std::string(nome);
}

std::string CamposDoGrupo::Chave(const TiposDoLeiaute& tipos, std::string_view pai, std::string_view filho)
{
    if (tipos.DoGrupo(filho))
        return std::string(filho);
    std::string porCaminho;
    porCaminho.reserve(pai.size() + 1 + filho.size());
    porCaminho.append(pai).append(1, '/').append(filho);
    return tipos.DoGrupo(porCaminho) ? porCaminho : std::string(filho);
}

void CamposDoGrupo::ConferirTodos(bool descer) const
{
    const Trecho& grupo = Grupo();
    const TiposDoLeiaute::Grupo* doGrupo = tipos_->DoGrupo(chave_);
    if (!doGrupo)
        return;
    // The attributes, then the children, each in the order written, so that of two values out of their types the
    // first is named; a field written twice is refused at the second, whatever the first holds.
    struct Atributo {
        Conteudo lido;
        std::string_view nome;
        const TipoDoLeiaute* tipo;
    };
    std::vector<Atributo> atributos;
    for (const TiposDoLeiaute::Grupo::Tipo& tipo : doGrupo->tipos) {
        if (!tipo.tipo || !tipo.elemento.starts_with('@'))
            continue;
        const std::string_view nome = tipo.elemento.substr(1);
        if (const Conteudo atributo = grupo.Atributo(nome); atributo.Presente())
            atributos.push_back({atributo, nome, tipo.tipo});
    }
    std::ranges::sort(atributos, std::less<>(), [](const Atributo& atributo) { return atributo.lido.Bytes().data(); });
    for (const Atributo& atributo : atributos) {
        try {
            tipos_->Conferir(*atributo.tipo, atributo.lido);
        } catch (const EVEVaDFeErro& erro) {
            // An attribute read by its name knows no place of its own: its element's is told.
            if (atributo.lido.Lugar().linha > 0)
                throw;
            throw EVEVaDFeErro(AtributoForaDoTipo(grupo, atributo.nome, erro.Mensagem()));
        }
    }
    for (const Trecho& filho : grupo.Elementos()) {
        if (const TipoDoLeiaute* tipo = tipos_->Do(chave_, filho.Nome())) {
            const std::string tag(filho.Nome());
            RecusarSegundo(tag.c_str());
            tipos_->Conferir(*tipo, grupo.CampoFilho(tag));
        } else if (descer && filho.Estruturado() && tipos_->DoGrupo(Chave(*tipos_, grupo.Nome(), filho.Nome()))) {
            CamposDoGrupo(filho, tipos_, true);
        }
    }
}

void CamposDoGrupo::ConferirTipo(const char* tag) const
{
    const Trecho& grupo = Grupo();
    if (!grupo)
        return;
    if (const TipoDoLeiaute* tipo = tipos_->Do(chave_, tag))
        tipos_->Conferir(*tipo, grupo.CampoFilho(tag));
}

QString CamposDoGrupo::ComoLido(const char* tag, QString texto) const
{
    const TipoDoLeiaute* tipo = Grupo() ? tipos_->Do(chave_, tag) : nullptr;
    return tipo ? TiposDoLeiaute::Lido(*tipo, std::move(texto)) : texto;
}

void CamposDoGrupo::RecusarSegundo(const char* tag) const
{
    if (!Grupo().Estruturado())
        return;
    const auto [primeiro, segundo] = Grupo().ElementoERepetido(tag, true);
    if (!segundo)
        return;
    const Posicao onde = segundo.Lugar();
    const auto nomeado = [](std::string_view nome) { return QString::fromUtf8(nome.data(), qsizetype(nome.size())); };
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> aparece outra vez em <%4>, "
                               "que o tem uma só vez.")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(nomeado(segundo.Nome()), nomeado(Grupo().Nome())));
}

QString CamposDoGrupo::CNPJCPF() const
{
    return Um("CNPJ", "CPF");
}

QString CamposDoGrupo::Um(const char* tag, const char* outra) const
{
    const QString primeiro = Ler<QString>(tcStr, tag);
    return primeiro.isEmpty() ? Ler<QString>(tcStr, outra) : primeiro;
}

QString CamposDoGrupo::Outro(const char* tag, const QString& valor, const char* oQue) const
{
    const QString lida = Texto(tag);
    if (lida.isEmpty() || lida == valor)
        return {};
    const Trecho elemento = Grupo().Filho(tag);
    const std::string_view nome = elemento ? elemento.Nome() : std::string_view(tag);
    const Posicao onde = elemento.Lugar();
    const QString lugar =
        onde.linha > 0 ? QString("na linha %1, coluna %2, ").arg(onde.linha).arg(onde.coluna) : QString();
    return lugar +
           QString("o elemento <%1> dá %2 %3").arg(QString::fromUtf8(nome.data(), qsizetype(nome.size())), oQue, lida);
}

Trecho CamposDoGrupo::Filho(const char* tag) const
{
    Trecho achado;
    Leiaute::CampoACampo(leitor_).SoFilhos().Grupo(tag, {}, [&] { achado = leitor_.Grupo; });
    return achado;
}

Trecho CamposDoGrupo::Caminho(std::initializer_list<const char*> caminho) const
{
    Trecho achado = Grupo();
    for (const char* tag : caminho) {
        if (!achado)
            break;
        achado = CamposDoGrupo(achado).Filho(tag);
    }
    return achado;
}

Trecho CamposDoGrupo::Exigido(const char* tag) const
{
    const Trecho achado = Filho(tag);
    if (!achado)
        throw EVEVaDFeErro(GrupoQueFalta(Grupo(), tag));
    return achado;
}

} // namespace velvora::dfe
