#include "dfe/mensagens/campos_do_grupo.h"

#include "dfe/erro.h"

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

} // namespace

CamposDoGrupo::CamposDoGrupo(const Trecho& grupo)
{
    leitor_.Grupo = grupo;
    RecusarAssinaturaForaDoLugar(grupo);
}

QString CamposDoGrupo::CNPJCPF() const
{
    return Um("CNPJ", "CPF");
}

QString CamposDoGrupo::Um(const char* tag, const char* outra) const
{
    const QString primeiro = Ler<QString>(tcStr, tag, true);
    return primeiro.isEmpty() ? Ler<QString>(tcStr, outra, true) : primeiro;
}

QString CamposDoGrupo::OutraChave(const char* tag, const QString& chave) const
{
    const QString lida = Texto(tag);
    if (lida.isEmpty() || lida == chave)
        return {};
    const Trecho elemento = Grupo().Elemento(tag);
    const std::string_view nome = elemento ? elemento.Nome() : std::string_view(tag);
    const Posicao onde = elemento.Lugar();
    const QString lugar =
        onde.linha > 0 ? QString("na linha %1, coluna %2, ").arg(onde.linha).arg(onde.coluna) : QString();
    return lugar +
           QString("o elemento <%1> dá a chave %2").arg(QString::fromUtf8(nome.data(), qsizetype(nome.size())), lida);
}

Trecho CamposDoGrupo::Filho(const char* tag) const
{
    Trecho achado;
    Leiaute::CampoACampo(leitor_).SoFilhos().Grupo(tag, {}, [&] { achado = leitor_.Grupo; });
    return achado;
}

Trecho CamposDoGrupo::Abaixo(const char* tag) const
{
    Trecho achado;
    Leiaute::CampoACampo(leitor_).Grupo(tag, {}, [&] { achado = leitor_.Grupo; });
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
