#include "dfe/mensagens/evento.h"

#include "base/texto.h"

namespace velvora::dfe {

QString IdDoEvento(TdfeTpEvento tipo, const QString& chave, int sequencia)
{
    return QString("ID") + ParaCodigo(tipo) + SomenteNumeros(chave) + ZerosEsquerda(sequencia, 2);
}

QString DadosDoEvento::TipoEvento() const
{
    const QString codigo = ParaCodigo(tpEvento);
    if (codigo.isEmpty())
        throw EventoException("Tipo do Evento não Implementado!");
    return codigo;
}

int DadosDoEvento::OrgaoPara(const QString& chave) const
{
    const int orgao = cOrgao != 0 ? cOrgao : chave.left(2).toInt();
    if (orgao == 0)
        throw EventoException("Campo cOrgao não informado");
    return orgao;
}

void DadosDoEvento::Ler(const Trecho& infEvento)
{
    id = infEvento.Atributo("Id=").Texto();
    cOrgao = infEvento.Campo("cOrgao").Inteiro();
    tpAmb = infEvento.Campo("tpAmb").Codigo<TdfeTipoAmbiente>();
    // The details further on may hold somebody else's number.
    CNPJ = infEvento.CampoCNPJCPF("tpEvento");
    dhEvento = infEvento.Campo("dhEvento").DataHora();
    tpEvento = infEvento.Campo("tpEvento").Codigo<TdfeTpEvento>();
    nSeqEvento = infEvento.Campo("nSeqEvento").Inteiro();
}

void RegistroDoEvento::Ler(const Trecho& infEvento)
{
    XML = infEvento.Xml();
    Id = infEvento.Atributo("Id=").Texto();
    tpAmb = infEvento.Campo("tpAmb").Codigo<TdfeTipoAmbiente>();
    verAplic = infEvento.Campo("verAplic").Texto();
    cOrgao = infEvento.Campo("cOrgao").Inteiro();
    cStat = infEvento.Campo("cStat").Inteiro();
    xMotivo = infEvento.Campo("xMotivo").Texto();
    tpEvento = infEvento.Campo("tpEvento").Codigo<TdfeTpEvento>();
    xEvento = infEvento.Campo("xEvento").Texto();
    nSeqEvento = infEvento.Campo("nSeqEvento").Inteiro();
    CNPJDest = infEvento.Campo(infEvento.Campo("CNPJDest").Vazio() ? "CPFDest" : "CNPJDest").Texto();
    emailDest = infEvento.Campo("emailDest").Texto();
    cOrgaoAutor = infEvento.Campo("cOrgaoAutor").Inteiro();
    dhRegEvento = infEvento.Campo("dhRegEvento").DataHora();
    nProt = infEvento.Campo("nProt").Texto();
}

} // namespace velvora::dfe
