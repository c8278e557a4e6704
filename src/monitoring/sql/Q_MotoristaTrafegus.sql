select en.nome motorista_nome, en.cpf_cnpj cpf_moto
  from norda_ven.romaneio r
  join norda_rh.funcionario f on f.codigo_funcionario = r.codigo_motorista
  join norda_ven.entidade en on en.id_entidade = f.id_entidade
 where r.codigo_empresa = :codigo_empresa
   and r.sequencial_romaneio = :sequencial_romaneio
