// Customers and suppliers, employees, and users with their permissions.
#include "data/schema/tables/tables.h"

namespace velvora::schema {
namespace {

Table Contato()
{
    // The delivery address has the same widths as in PEDIDO, so it fits when copied to an order.
    // Two names differ, COMPL_ENT and UF_END_ENT against COMPL_END_ENTREGA and UF_END_ENTREGA
    // there, so a copy that matches columns by name misses them.
    const std::vector<Column> columns{
        Id(),
        Text("NOME", 50),
        Text("ENDERECO", 30),
        Text("NUM_END", 10),
        Text("COMPLEMENTO", 20),
        Text("BAIRRO_END", 20),
        Text("CIDADE_END", 20),
        FixedText("UF_END", 2),
        Text("CEP_END", 10),
        Text("END_ENTREGA", 30),
        Text("NUM_END_ENTREGA", 10),
        Text("COMPL_ENT", 20),
        Text("BAIRRO_END_ENTREGA", 20),
        Text("CID_END_ENTREGA", 20),
        FixedText("UF_END_ENT", 2),
        Text("CEP_END_ENTREGA", 10),
        Text("TELEFONE", 12),
        Text("TELEFAX", 12),
        Text("CELULAR", 12),
        Text("CNPJ_CPF", 20),
        Text("INSC_RG", 20),
        Text("LOCAL_TRAB", 50),
        Text("END_LOCAL_TRAB", 50),
        Text("TELEFONE_TRAB", 12),
        Text("FILIACAO_PAI", 50),
        Text("FILIACAO_MAE", 50),
        Timestamp("DATA_CAD"),
        Timestamp("DATA_NASC"),
        Float("LIMITE_CRED"),
        Text("CONTATO", 50),
        Text("TIPO_CONTATO", 1).Default("A"),
        FixedText("ATIVO", 1).Required().Default("T"),
        Memo("OBSERVACOES"),
        Text("SITE", 200),
        Text("EMAIL", 200),
        Text("CODCIDADE", 7),
        Synchronised(),
    };
    // No name is given to the rows, because a contact links to nothing and so never keeps another
    // row from being deleted.
    return {"CONTATO", columns, {On({"NOME"}), On({"CNPJ_CPF"})}};
}

Table ContatoAdc()
{
    // KeptWith lets the additional people be saved while the contact is still being typed, and
    // deletes them with it.
    const std::vector<Column> columns{
        Id(),
        Integer("ID_CONTATO").Required().KeptWith("CONTATO"),
        Text("NOME", 50),
        Text("TELEFONE", 12),
        Text("RAMAL", 10),
        Text("EMAIL1", 200),
        Text("EMAIL2", 200),
        Text("SITE", 200),
    };
    return {"CONTATO_ADC", columns, {On({"ID_CONTATO"})}};
}

Table Endereco()
{
    // Street, district, city, state and postal code have the widths of the main address in
    // CONTATO, so an address found by its CEP fits there.
    const std::vector<Column> columns{
        Id(), Text("ENDERECO", 30), Text("BAIRRO", 20), Text("CIDADE", 20), FixedText("UF", 2), Text("CEP", 10),
    };
    return {"ENDERECO", columns, {On({"CEP"})}};
}

Table Funcionario()
{
    // Cash days, cash movements, orders, items and users refer to employees, so the program
    // refuses to delete one who appears in them. ATIVO and DATA_DEMISSAO let such a row stay after
    // the person has left.
    const std::vector<Column> columns{
        Id(),
        Text("NOME", 50),
        Text("ENDERECO", 30),
        Text("NUMERO", 10),
        Text("BAIRRO", 20),
        Text("CIDADE", 20),
        Text("CEP", 10),
        FixedText("UF", 2),
        Text("TELEFONE", 12),
        Text("TELEFAX", 12),
        Text("CELULAR", 12),
        Text("CNPJ_CPF", 20),
        Text("INSC_RG", 20),
        Text("FILIACAO_PAI", 50),
        Text("FILIACAO_MAE", 50),
        Timestamp("DATA_NASC"),
        Timestamp("DATA_ADMISSAO"),
        Timestamp("DATA_DEMISSAO"),
        Float("SALARIO"),
        FixedText("COMISSAO", 1).Default("N"),
        Float("PERC_COMISSAO"),
        FixedText("ATIVO", 1).Required().Default("T"),
        Memo("OBSERVACOES"),
        Text("EMAIL", 200),
        Integer("TIPO"),
        Integer("TIPO_COM"),
        Synchronised(),
    };
    return {"FUNCIONARIO", columns};
}

Table UsuariosPerfil()
{
    // Deleting a profile takes its permissions with it, but the database refuses while a user
    // still has the profile.
    const std::vector<Column> columns{
        Id(),
        Text("DESCRICAO", 20),
        FixedText("ATIVO", 1).Required().Default("T"),
    };
    return {"USUARIOS_PERFIL", columns};
}

Table Usuarios()
{
    // The profile must exist before the user is saved. ID_FUNC is optional, with 0 for a user who
    // is not an employee. TIPO_USUARIO is required and has no default, so whoever creates a user
    // has to choose it.
    const std::vector<Column> columns{
        Id(),
        Text("USUARIO", 20).Required(),
        // A salted hash with its parameters, never the password
        Text("SENHA", 255),
        FixedText("ATIVO", 1).Required().Default("T"),
        Integer("TIPO_USUARIO").Required(),
        Text("NOME_USUAIO", 30),
        Integer("ID_PERFIL").Required().Uses("USUARIOS_PERFIL"),
        Integer("NUM_CHAVE"),
        Integer("ID_FUNC").Refers("FUNCIONARIO"),
        Text("FUNCAO", 25),
    };
    return {"USUARIOS", columns, {}, "usuários"};
}

Table UsuariosPermissoes()
{
    const std::vector<Column> columns{
        Id(),
        Integer("ID_PERFIL").Required().KeptWith("USUARIOS_PERFIL"),
        FixedText("PERMITE", 1),
        Text("MENUITEM", 50),
        Text("DESCRICAO", 50),
        Text("NOME_APP", 30),
    };
    // The pair finds one menu item of a profile; as ID_PERFIL comes first, it also serves reading
    // or deleting all the permissions of a profile.
    return {"USUARIOS_PERMISSOES", columns, {On({"ID_PERFIL", "MENUITEM"})}};
}

Table UsuariosItens()
{
    // NOME_APP and NIVEL are required without a default, so each new item has to state both.
    const std::vector<Column> columns{
        Id(), Text("DESCRICAO", 50), Text("NOME", 50), Text("NOME_APP", 30).Required(), Integer("NIVEL").Required(),
    };
    return {"USUARIOS_ITENS", columns};
}

} // namespace

std::vector<Table> PeopleTables()
{
    // CONTATO has to come before CONTATO_ADC, and USUARIOS_PERFIL before USUARIOS and
    // USUARIOS_PERMISSOES, as those links are kept in the database.
    return {Contato(),        ContatoAdc(), Endereco(),           Funcionario(),
            UsuariosPerfil(), Usuarios(),   UsuariosPermissoes(), UsuariosItens()};
}

} // namespace velvora::schema
